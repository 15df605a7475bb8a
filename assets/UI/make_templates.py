#!/usr/bin/env python3
"""Writes the board, cell, clear-effect and shape templates of assets/UI.

The board is 100 cells under a 10-column grid layout; the shapes' cells sit at the board's
pitch (cell size plus spacing), so a shape at scale 1 covers board cells exactly. Run from
anywhere: python3 assets/UI/make_templates.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
CELL = 96
SPACING = 4
PITCH = CELL + SPACING
FRAME = 24
COLOURS = ["blue", "green", "orange", "pink", "purple", "red"]

# Template index order is part of the game: the weight table and the tutorial use it.
SHAPES = [
    ("Single", [(0, 0)]),
    ("Line2H", [(0, 0), (0, 1)]),
    ("Line2V", [(0, 0), (1, 0)]),
    ("Line3H", [(0, 0), (0, 1), (0, 2)]),
    ("Line3V", [(0, 0), (1, 0), (2, 0)]),
    ("Line4H", [(0, 0), (0, 1), (0, 2), (0, 3)]),
    ("Line4V", [(0, 0), (1, 0), (2, 0), (3, 0)]),
    ("Line5H", [(0, 0), (0, 1), (0, 2), (0, 3), (0, 4)]),
    ("Line5V", [(0, 0), (1, 0), (2, 0), (3, 0), (4, 0)]),
    ("Corner3BottomLeft", [(0, 0), (1, 0), (1, 1)]),
    ("Corner3TopLeft", [(0, 0), (0, 1), (1, 0)]),
    ("Corner3TopRight", [(0, 0), (0, 1), (1, 1)]),
    ("Corner3BottomRight", [(0, 1), (1, 0), (1, 1)]),
    ("Square2", [(0, 0), (0, 1), (1, 0), (1, 1)]),
    ("Square3", [(r, c) for r in range(3) for c in range(3)]),
    ("Corner5BottomLeft", [(0, 0), (1, 0), (2, 0), (2, 1), (2, 2)]),
    ("Corner5TopLeft", [(0, 0), (0, 1), (0, 2), (1, 0), (2, 0)]),
    ("Corner5TopRight", [(0, 0), (0, 1), (0, 2), (1, 2), (2, 2)]),
    ("Corner5BottomRight", [(0, 2), (1, 2), (2, 0), (2, 1), (2, 2)]),
]


def hex_colour(code):
    return [round(int(code[i:i + 2], 16) / 255, 4) for i in (1, 3, 5)]


def rect(size, pos=(0, 0), anchor=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
            "sizeDelta": list(size), "anchoredPosition": list(pos)}


def fill():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
            "sizeDelta": [0, 0]}


def image(sprite, **extra):
    c = {"type": "Image", "sprite": {"asset": sprite}, "raycastTarget": False}
    c.update(extra)
    return c


MIDDLE_CENTER = 4
BOLD = 1
OVERFLOW = 1
SLICED = 1


def text(size, colour, bold=False):
    """A centred single-line text in the default face that never wraps or truncates."""
    return {"type": "Text", "fontSize": size, "color": hex_colour(colour),
            "alignment": MIDDLE_CENTER, "fontStyle": BOLD if bold else 0,
            "horizontalOverflow": OVERFLOW, "verticalOverflow": OVERFLOW,
            "supportRichText": False, "raycastTarget": False}


def write(path, data):
    full = os.path.join(HERE, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=2, ensure_ascii=False)
        f.write("\n")


def cell():
    grid = {"type": "Grid", "m_Image": {"ref": "", "component": "Image"},
            "darkImage": {"ref": "Dark"}, "color": {"ref": "Color", "component": "Image"},
            "TipImage": {"ref": "Tip"}, "bomb": {"ref": "Bomb"},
            "bombText": {"ref": "Bomb/Count", "component": "Text"},
            "bombFxRaw": {"ref": "BombFx", "component": "RawImage"}}
    for c in COLOURS:
        grid["FX" + c.capitalize()] = {"asset": "UI/FX/Clear" + c.capitalize()}
    return {
        "name": "Cell",
        "components": [rect((CELL, CELL)), image("Sprites/Cells/slot"), grid],
        "children": [
            {"name": "Color", "active": False, "components": [fill(), {"type": "Image", "raycastTarget": False}]},
            {"name": "Dark", "active": False, "components": [fill(), image("Sprites/Cells/dark")]},
            {"name": "Bomb", "active": False, "components": [fill(), image("Sprites/Cells/bomb")],
             # The count goes on the bomb's body, 2 px left of and 7 px below the centre.
             "children": [{"name": "Count", "components": [
                 rect((40, 40), (-2, -7)),
                 text(30, "#FFFFFF", bold=True)]}]},
            # The sheet starts on its first frame (top left); BombFX walks it from there.
            {"name": "BombFx", "active": False, "components": [
                rect((CELL * 2, CELL * 2)),
                {"type": "RawImage", "texture": {"asset": "Sprites/FX/explosion"},
                 "uvRect": [0, 0.875, 0.125, 0.125], "raycastTarget": False}]},
            {"name": "Tip", "active": False, "components": [fill(), image("Sprites/Cells/hint")]},
        ],
    }


def board():
    side = 10 * CELL + 9 * SPACING
    cells, refs = [], []
    for r in range(1, 11):
        for c in range(1, 11):
            name = "r%dc%d" % (r, c)
            cells.append({"template": "UI/Cell", "name": name})
            refs.append({"ref": "Grids/" + name, "component": "Grid"})
    return {
        "name": "Board",
        "components": [
            rect((side, side)),
            {"type": "ColorController", **{c.capitalize(): {"asset": "Sprites/Cells/" + c}
                                            for c in COLOURS + ["gray", "magma"]}},
            {"type": "Board", "m_Grids": refs,
             "m_LayoutGroup": {"ref": "Grids", "component": "GridLayoutGroup"}},
        ],
        "children": [{
            # The frame reaches FRAME units past the cells on every side; its borders stretch
            # only along their edges, so the corners keep their shape at any board size.
            "name": "Frame",
            "components": [rect((side + 2 * FRAME, side + 2 * FRAME)),
                           image("Sprites/UI/board", fields={"type": SLICED})],
        }, {
            "name": "Grids",
            "components": [rect((side, side)),
                           {"type": "GridLayoutGroup", "cellSize": [CELL, CELL],
                            "spacing": [SPACING, SPACING], "constraint": 1,
                            "constraintCount": 10}],
            "children": cells,
        }],
    }


def clear_fx(colour):
    return {"name": "Clear" + colour.capitalize(),
            "components": [rect((CELL * 2, CELL * 2)), image("Sprites/FX/clear_" + colour)]}


def shape(index, name, offsets):
    rows = max(r for r, _ in offsets) + 1
    cols = max(c for _, c in offsets) + 1
    width, height = cols * PITCH - SPACING, rows * PITCH - SPACING
    items = []
    for i, (r, c) in enumerate(offsets):
        # Centred on the shape's rectangle; rows grow downward.
        x = c * PITCH + CELL / 2 - width / 2
        y = height / 2 - (r * PITCH + CELL / 2)
        items.append({"name": "Item%d" % i,
                      "components": [rect((CELL, CELL), (x, y)),
                                     {"type": "Image", "raycastTarget": False},
                                     {"type": "BlockItem"}]})
    return {"name": name,
            "components": [rect((width, height)),
                           {"type": "Block", "_list": [list(o) for o in offsets], "Index": index}],
            "children": items}


# Fill and outline colours of the score text per shape colour (assets/README.md's colour
# table).
SCORE_FILL = {"blue": "#7199E2", "green": "#6FCA90", "orange": "#FFCE80", "pink": "#FFB0D6",
              "purple": "#9476CF", "red": "#EF827C"}
SCORE_OUTLINE = {"blue": "#102C5E", "green": "#0F4E26", "orange": "#73511B", "pink": "#733C56",
                 "purple": "#291451", "red": "#671C18"}
SLOT_X = [-340, 0, 340]
SLOT_SIZE = 320


def tray():
    area = {"type": "BlockArea",
            "blockTemplates": [{"asset": "UI/Blocks/Block%d" % i} for i in range(len(SHAPES))],
            "blockBackAudio": {"asset": "Audio/block_back"},
            "blockClickAudio": {"asset": "Audio/block_click"}}
    children = []
    for slot, x in enumerate(SLOT_X, start=1):
        area["m_Area%d" % slot] = {"ref": "Area%d" % slot, "component": "RectTransform"}
        children.append({"name": "Area%d" % slot,
                         "components": [rect((SLOT_SIZE, SLOT_SIZE), (x, 0))]})
    return {"name": "BlockArea",
            # An invisible image takes the pointer over the whole tray.
            "components": [rect((1080, 400)), {"type": "Image", "color": [1, 1, 1, 0]}, area],
            "children": children}


def fx_word():
    word = {"type": "FxWord", "scoreText": {"ref": "Score", "component": "Text"}}
    for c in COLOURS:
        word[c + "Font"] = {"asset": "UI/Fonts/Score"}
        word[c + "Color"] = hex_colour(SCORE_FILL[c])
        word[c + "Outline"] = hex_colour(SCORE_OUTLINE[c])
    return {"name": "FxWord", "components": [rect((300, 120)), word],
            "children": [{"name": "Score", "components": [
                fill(), text(84, "#FFFFFF", bold=True),
                {"type": "Outline", "effectColor": [0, 0, 0, 1], "effectDistance": [3, -3]}]}]}


def audio_manager():
    def player(name, key, loop):
        return {"name": name, "components": [
            {"type": "AudioSource", "loop": loop, "playOnAwake": False},
            {"type": "AudioPlayer", "saveKey": key}]}
    return {"name": "AudioManager",
            "components": [{"type": "AudioManager",
                            "MusicPlayer": {"ref": "Music", "component": "AudioPlayer"},
                            "SfxPlayer": {"ref": "Sfx", "component": "AudioPlayer"},
                            "VoicePlayer": {"ref": "Voice", "component": "AudioPlayer"},
                            "MusicList": ["Audio/Music/calm_loop"]}],
            "children": [player("Music", "MusicVol", True), player("Sfx", "SfxVol", False),
                         player("Voice", "VoiceVol", False)]}


def main():
    write("Cell.json", cell())
    write("Board.json", board())
    for c in COLOURS:
        write("FX/Clear%s.json" % c.capitalize(), clear_fx(c))
    for i, (name, offsets) in enumerate(SHAPES):
        write("Blocks/Block%d.json" % i, shape(i, name, offsets))
    write("BlockArea.json", tray())
    write("FxWord.json", fx_word())
    write("AudioManager.json", audio_manager())
    # The default face: it has the Latin digits the score needs.
    write("Fonts/Score.json", {"type": "Font", "family": "Noto Sans CJK SC"})


if __name__ == "__main__":
    main()
