#!/usr/bin/env python3
"""Draws every sprite of the game as SVG into assets/Sprites/ (Python 3 standard library only).

Run from anywhere: python3 art-src/make_sprites.py
Nine-sliced sprites also get a "<name>.sprite.json" sidecar with their border and pivot.
"""

import json
import math
import os
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import palette as P  # noqa: E402
from svg import Svg, darken, f, lighten, lightness, luminance, rounded_polygon_path, star_points  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Sprites"))


def out(*parts):
    return os.path.join(ROOT, *parts)


def sidecar(path, border, pivot=(0.5, 0.5)):
    """border is [left, bottom, right, top] in pixels, as the sprite loader reads it."""
    side = os.path.splitext(path)[0] + ".sprite.json"
    with open(side, "w", encoding="utf-8", newline="\n") as o:
        o.write(json.dumps({"border": list(border), "pivot": list(pivot)}) + "\n")


# ---------------------------------------------------------------- cells

CELL = 96


def bevel_block(s, x, y, size, base, radius, ring, light=0.42, dark=0.32):
    """The shared soft bevel: light top-left edge, darker bottom-right edge, gentle face gradient.

    The light plate is the block less the lower-right band, so the dark plate shows only there;
    the face sits on both, which gives even bands of `ring` px on every side.
    """
    s.rect(x, y, size, size, radius, fill=darken(base, dark + 0.2))
    s.rect(x + 1, y + 1, size - 2, size - 2, radius - 1,
           fill=s.linear([(0, darken(base, dark * 0.6)), (1, darken(base, dark))], 0, 0, 1, 1))
    plate = size - ring - 1
    s.rect(x + 1, y + 1, plate, plate, radius - 1,
           fill=s.linear([(0, lighten(base, light)), (1, lighten(base, light * 0.35))], 0, 0, 1, 1))
    inner = size - 2 * ring
    s.rect(x + ring, y + ring, inner, inner, max(2, radius - ring + 2),
           fill=s.linear([(0, lighten(base, 0.1)), (1, darken(base, 0.05))]))
    # A faint sheen on the upper half keeps the face from looking flat at small sizes.
    s.rect(x + ring + 2, y + ring + 2, inner - 4, inner * 0.42, max(2, radius - ring),
           fill=s.linear([(0, "#FFFFFF", 0.2), (1, "#FFFFFF", 0)]))


def mark(s, kind, cx, cy, r, colour, opacity):
    kw = {"fill": colour, "opacity": opacity}
    if kind == "circle":
        s.circle(cx, cy, r * 0.82, fill="none", stroke=colour, stroke_width=r * 0.34, opacity=opacity)
    elif kind == "square":
        s.rect(cx - r * 0.72, cy - r * 0.72, r * 1.44, r * 1.44, r * 0.22, **kw)
    elif kind == "triangle":
        pts = [(cx, cy - r * 0.95), (cx + r, cy + r * 0.75), (cx - r, cy + r * 0.75)]
        s.path(rounded_polygon_path(pts, r * 0.25), **kw)
    elif kind == "diamond":
        pts = [(cx, cy - r), (cx + r, cy), (cx, cy + r), (cx - r, cy)]
        s.path(rounded_polygon_path(pts, r * 0.2), **kw)
    elif kind == "plus":
        w = r * 0.55
        s.rect(cx - r, cy - w / 2, 2 * r, w, w * 0.3, **kw)
        s.rect(cx - w / 2, cy - r, w, 2 * r, w * 0.3, **kw)
    elif kind == "heart":
        k = r / 10.0
        d = ("M{0} {1}C{2} {3} {4} {5} {0} {6}C{7} {5} {8} {3} {0} {1}Z").format(
            f(cx), f(cy + 9 * k),
            f(cx - 14 * k), f(cy - 1 * k), f(cx - 7 * k), f(cy - 11 * k), f(cy - 4 * k),
            f(cx + 7 * k), f(cx + 14 * k))
        s.path(d, **kw)


def shape_cell(name, base, kind):
    s = Svg(CELL, CELL)
    bevel_block(s, 1, 1, 94, base, 16, 8)
    # Dark colours take a light mark, light colours a dark one; both stay quiet next to the bevel.
    if lightness(base) < 55:
        mark(s, kind, 48, 50, 15, lighten(base, 0.6), 0.32)
    else:
        mark(s, kind, 48, 50, 15, darken(base, 0.45), 0.26)
    s.save(out("Cells", name + ".svg"))


def gray_cell():
    s = Svg(CELL, CELL)
    bevel_block(s, 1, 1, 94, P.GRAY, 16, 8)
    s.save(out("Cells", "gray.svg"))


def magma_cell():
    s = Svg(CELL, CELL)
    rock = P.MAGMA_ROCK
    s.rect(1, 1, 94, 94, 16, fill=darken(rock, 0.55))
    s.rect(2, 2, 92, 92, 15, fill=s.linear([(0, lighten(rock, 0.3)), (0.5, rock), (1, darken(rock, 0.5))], 0, 0, 1, 1))
    s.rect(8, 8, 80, 80, 10, fill=s.radial([(0, "#6B2A14"), (0.7, "#40180E"), (1, "#2A0F09")], 0.5, 0.55, 0.6))
    cracks = [
        "M12 30L28 36L38 28L50 40L62 34L74 44L86 40",
        "M38 28L42 14",
        "M50 40L46 56L54 66L50 84",
        "M62 34L70 20",
        "M46 56L30 62L18 58",
        "M54 66L70 70L84 64",
        "M30 62L26 78",
    ]
    for d in cracks:
        s.path(d, fill="none", stroke="#FF3D00", stroke_width=7, stroke_linecap="round", stroke_linejoin="round", opacity=0.35)
    for d in cracks:
        s.path(d, fill="none", stroke=P.MAGMA_GLOW, stroke_width=3.2, stroke_linecap="round", stroke_linejoin="round")
    for d in cracks[:3]:
        s.path(d, fill="none", stroke=P.MAGMA_HOT, stroke_width=1.2, stroke_linecap="round", stroke_linejoin="round", opacity=0.8)
    s.rect(10, 10, 76, 30, 9, fill=s.linear([(0, "#FFFFFF", 0.12), (1, "#FFFFFF", 0)]))
    s.save(out("Cells", "magma.svg"))


def slot_cell():
    s = Svg(CELL, CELL)
    base = P.SLOT
    s.rect(1, 1, 94, 94, 16, fill=darken(base, 0.35))
    # Sunken: the light falls on the lower-right inner edge instead of the upper-left.
    s.rect(2, 2, 92, 92, 15, fill=s.linear([(0, darken(base, 0.3)), (0.5, base), (1, lighten(base, 0.14))], 0, 0, 1, 1))
    s.rect(7, 7, 82, 82, 11, fill=s.linear([(0, darken(base, 0.08)), (1, lighten(base, 0.03))]))
    s.save(out("Cells", "slot.svg"))


def dark_cell():
    s = Svg(CELL, CELL)
    s.rect(1, 1, 94, 94, 16, fill="#05061A", opacity=0.5)
    s.save(out("Cells", "dark.svg"))


def hint_cell():
    s = Svg(CELL, CELL)
    s.rect(2, 2, 92, 92, 15, fill="#FFFFFF", opacity=0.16)
    s.rect(9, 9, 78, 78, 10, fill="none", stroke="#FFFFFF", stroke_width=8, opacity=0.22)
    s.rect(4, 4, 88, 88, 13, fill="none", stroke="#FFFFFF", stroke_width=4.5, opacity=0.95)
    s.save(out("Cells", "hint.svg"))


def bomb():
    s = Svg(CELL, CELL)
    s.ellipse(46, 88, 26, 5, fill="#000000", opacity=0.3)
    cx, cy, r = 46, 55, 32
    s.circle(cx, cy, r + 1.5, fill="#0A0B14")
    s.circle(cx, cy, r, fill=s.radial([(0, "#7A80A2"), (0.5, "#30344E"), (1, "#14151F")], 0.34, 0.3, 0.78))
    # The count is drawn over the middle of the body: keep that area plain and dark.
    s.ellipse(33, 40, 10, 6, fill="#FFFFFF", opacity=0.22)
    # Cap and fuse sit to the upper right, clear of the count.
    s.path("M62 22L74 30L68 39L56 31Z", fill="#3C4160", stroke="#0A0B14", stroke_width=2, stroke_linejoin="round")
    s.path("M69 26C72 17 78 14 84 13", fill="none", stroke="#7A5A2E", stroke_width=5, stroke_linecap="round")
    s.path("M69 26C72 17 78 14 84 13", fill="none", stroke="#D9B577", stroke_width=2.5, stroke_linecap="round")
    s.polygon(star_points(86, 11, 10, 4, 6, -90), fill="#FF8A1E")
    s.polygon(star_points(86, 11, 6, 2.5, 6, -60), fill="#FFE36A")
    s.circle(86, 11, 2.2, fill="#FFFFFF")
    s.save(out("Cells", "bomb.svg"))


# ---------------------------------------------------------------- effects

def explosion_sheet():
    """8 x 8 frames of 128 px, read left to right, top row first."""
    size, frame = 1024, 128
    s = Svg(size, size)
    rnd = random.Random(11)
    sparks = [(rnd.uniform(0, 2 * math.pi), rnd.uniform(0.7, 1.0), rnd.uniform(3, 5)) for _ in range(12)]
    puffs = [(rnd.uniform(0, 2 * math.pi), rnd.uniform(10, 26), rnd.uniform(0.8, 1.2)) for _ in range(7)]
    glow = s.radial([(0, "#FFFFFF"), (0.25, "#FFF2A8"), (0.55, "#FFB23A", 0.9), (0.8, "#FF5A1A", 0.55), (1, "#C81E0A", 0)])
    fire = s.radial([(0, "#FFF3B8"), (0.35, "#FFB23A"), (0.7, "#F4641E", 0.8), (1, "#E8481A", 0)])
    smoke = s.radial([(0, "#6A6478", 0.9), (0.6, "#4A4558", 0.6), (1, "#2E2A38", 0)], 0.5, 0.5, 0.5, 0.4, 0.35)
    for k in range(64):
        t = k / 63.0
        ox, oy = (k % 8) * frame + 64, (k // 8) * frame + 64
        # Smoke first so the fire stays on top while both are visible.
        if t > 0.3:
            ts = (t - 0.3) / 0.7
            a = 0.85 * max(0.0, 1 - ts) ** 1.4 * min(1.0, ts * 5)
            for ang, dist, sc in puffs:
                d = dist + 22 * ts
                pr = (14 + 20 * ts) * sc
                px, py = ox + math.cos(ang) * d, oy + math.sin(ang) * d - 14 * ts
                pr = min(pr, 62 - math.hypot(px - ox, py - oy))
                if pr > 1 and a > 0.01:
                    s.circle(px, py, pr, fill=smoke, opacity=round(a, 3))
        if t < 0.6:
            tf = t / 0.6
            r = 14 + 44 * (1 - (1 - tf) ** 2)
            a = 1 - tf ** 1.6
            s.circle(ox, oy, r, fill=fire, opacity=round(a, 3))
        if t < 0.3:
            tg = t / 0.3
            s.circle(ox, oy, 10 + 40 * tg, fill=glow, opacity=round(1 - tg ** 1.5, 3))
        if 0.03 < t < 0.28:
            tr = (t - 0.03) / 0.25
            rr = 22 + 38 * tr
            s.circle(ox, oy, rr, fill="none", stroke="#FFF1C8", stroke_width=4 * (1 - tr) + 0.8, opacity=round(0.6 * (1 - tr) ** 1.5, 3))
        if t < 0.5:
            tp = t / 0.5
            for ang, spd, w in sparks:
                d0, d1 = 8 + 52 * spd * tp, 8 + 52 * spd * max(0.0, tp - 0.15)
                x0, y0 = ox + math.cos(ang) * d0, oy + math.sin(ang) * d0
                x1, y1 = ox + math.cos(ang) * d1, oy + math.sin(ang) * d1
                s.path("M%s %sL%s %s" % (f(x1), f(y1), f(x0), f(y0)), fill="none", stroke="#FFD66A",
                       stroke_width=w * (1 - tp) + 1, stroke_linecap="round", opacity=round(1 - tp, 3))
    s.save(out("FX", "explosion.svg"))


def clear_burst(name, base):
    s = Svg(192, 192)
    rnd = random.Random(sum(map(ord, name)))
    s.circle(96, 96, 70, fill="none", stroke=lighten(base, 0.5), stroke_width=5, opacity=0.45)
    s.circle(96, 96, 40, fill=s.radial([(0, "#FFFFFF", 0.7), (0.5, lighten(base, 0.4), 0.35), (1, base, 0)]))
    for i in range(12):
        ang = i * math.pi / 6 + rnd.uniform(-0.2, 0.2)
        d = rnd.uniform(40, 72)
        sz = rnd.uniform(15, 26)
        cx, cy = 96 + math.cos(ang) * d, 96 + math.sin(ang) * d
        rot = rnd.uniform(0, 90)
        g = '<g transform="translate(%s %s) rotate(%s)">' % (f(cx), f(cy), f(rot))
        h = sz / 2
        s.add(g)
        s.rect(-h, -h, sz, sz, sz * 0.22, fill=darken(base, 0.35))
        s.rect(-h + 1, -h + 1, sz - 2, sz - 2, sz * 0.2,
               fill=s.linear([(0, lighten(base, 0.45)), (0.5, base), (1, darken(base, 0.25))], 0, 0, 1, 1))
        s.add("</g>")
    for i in range(8):
        ang = rnd.uniform(0, 2 * math.pi)
        d = rnd.uniform(24, 80)
        cx, cy = 96 + math.cos(ang) * d, 96 + math.sin(ang) * d
        r = rnd.uniform(5, 9)
        s.polygon(star_points(cx, cy, r, r * 0.3, 4, -90), fill="#FFFFFF", opacity=0.85)
    s.save(out("FX", "clear_" + name + ".svg"))


def shard(name, base):
    s = Svg(32, 32)
    s.rect(2, 2, 28, 28, 7, fill=darken(base, 0.35))
    s.rect(3, 3, 26, 26, 6, fill=s.linear([(0, lighten(base, 0.45)), (0.5, base), (1, darken(base, 0.25))], 0, 0, 1, 1))
    s.rect(7, 7, 18, 18, 4, fill=s.linear([(0, lighten(base, 0.15)), (1, base)]))
    s.save(out("FX", "shard_" + name + ".svg"))


def sparkle():
    s = Svg(64, 64)
    s.circle(32, 32, 30, fill=s.radial([(0, "#FFFFFF", 0.8), (0.4, "#FFFFFF", 0.25), (1, "#FFFFFF", 0)]))
    s.polygon(star_points(32, 32, 30, 5, 4, -90), fill="#FFFFFF")
    s.save(out("FX", "sparkle.svg"))


# ---------------------------------------------------------------- ui kit

def panel():
    s = Svg(128, 128)
    s.rect(2, 6, 124, 120, 34, fill="#0A0C2A", opacity=0.28)
    s.rect(2, 2, 124, 120, 34, fill=P.PANEL_EDGE)
    s.rect(4, 4, 120, 116, 32, fill=s.linear([(0, P.PANEL_TOP), (1, P.PANEL_BOTTOM)]))
    p = out("UI", "panel.svg")
    s.save(p)
    sidecar(p, [44, 44, 44, 44])


def panel_dark():
    s = Svg(96, 96)
    s.rect(1, 1, 94, 94, 24, fill="#3A4594", opacity=0.9)
    s.rect(3, 3, 90, 90, 22, fill=P.HUD, opacity=0.88)
    p = out("UI", "panel_dark.svg")
    s.save(p)
    sidecar(p, [30, 30, 30, 30])


def board_frame():
    s = Svg(128, 128)
    s.rect(0, 4, 128, 124, 30, fill="#05061A", opacity=0.35)
    s.rect(0, 0, 128, 124, 30, fill=s.linear([(0, "#2E3888"), (1, "#1B2160")]))
    s.rect(6, 6, 116, 112, 25, fill=P.BOARD)
    p = out("UI", "board.svg")
    s.save(p)
    sidecar(p, [36, 40, 36, 36])


def text_field():
    s = Svg(96, 64)
    s.rect(1, 1, 94, 62, 16, fill="#B9BFE0")
    s.rect(2, 2, 92, 60, 15, fill="#FFFFFF")
    s.rect(3, 3, 90, 10, 12, fill=s.linear([(0, "#27306B", 0.1), (1, "#27306B", 0)]))
    p = out("UI", "text_field.svg")
    s.save(p)
    sidecar(p, [20, 20, 20, 20])


def button(name, colour, pressed):
    w, h, lip = 240, 104, 10
    s = Svg(w, h)
    dy = lip - 2 if pressed else 0
    s.rect(2, 12, w - 4, h - 14, 40, fill="#05061A", opacity=0.25)
    s.rect(2, 10, w - 4, h - 12, 40, fill=darken(colour, 0.35))
    s.rect(2, 2 + dy, w - 4, h - 14, 40, fill=s.linear([(0, lighten(colour, 0.22)), (1, colour)]))
    s.rect(14, 8 + dy, w - 28, 30, 15, fill=s.linear([(0, "#FFFFFF", 0.35), (1, "#FFFFFF", 0)]))
    p = out("UI", "button_%s%s.svg" % (name, "_pressed" if pressed else ""))
    s.save(p)
    sidecar(p, [46, 54, 46, 46])


def round_base(s, colour, cx=64, cy=62, r=58):
    s.circle(cx, cy + 7, r + 1, fill="#05061A", opacity=0.25)
    s.circle(cx, cy + 5, r, fill=darken(colour, 0.38))
    s.circle(cx, cy, r, fill=s.linear([(0, lighten(colour, 0.25)), (1, colour)]))
    s.ellipse(cx, cy - r * 0.5, r * 0.68, r * 0.34, fill=s.linear([(0, "#FFFFFF", 0.22), (1, "#FFFFFF", 0)]))


def glyph(s, kind, cx, cy, colour="#FFFFFF"):
    """Icons are drawn in a 64 px box around (cx, cy)."""
    st = {"fill": "none", "stroke": colour, "stroke_linecap": "round", "stroke_linejoin": "round"}
    fl = {"fill": colour}
    X = lambda v: f(cx + v)  # noqa: E731
    Y = lambda v: f(cy + v)  # noqa: E731
    if kind == "pause":
        s.rect(cx - 17, cy - 22, 12, 44, 4, **fl)
        s.rect(cx + 5, cy - 22, 12, 44, 4, **fl)
    elif kind == "play":
        s.path(rounded_polygon_path([(cx - 14, cy - 24), (cx + 22, cy), (cx - 14, cy + 24)], 6), **fl)
    elif kind == "home":
        s.path(rounded_polygon_path([(cx, cy - 26), (cx + 28, cy - 2), (cx - 28, cy - 2)], 4), **fl)
        s.path("M%s %sH%sV%sH%sV%sH%sV%sH%sZ" % (X(-19), Y(-6), X(19), Y(24), X(6), Y(8), X(-6), Y(24), X(-19)), **fl)
    elif kind == "restart":
        r = 20
        a0, a1 = math.radians(-60), math.radians(235)
        s.path("M%s %sA%s %s 0 1 1 %s %s" % (X(r * math.cos(a0)), Y(r * math.sin(a0)), r, r,
                                             X(r * math.cos(a1)), Y(r * math.sin(a1))), stroke_width=9, **st)
        tip = (cx + r * math.cos(a0), cy + r * math.sin(a0))
        s.path(rounded_polygon_path([(tip[0] + 10, tip[1] - 14), (tip[0] + 8, tip[1] + 8), (tip[0] - 12, tip[1] - 2)], 2), **fl)
    elif kind == "settings":
        pts = []
        for i in range(8):
            base = i * 45
            for da, rr in ((-13, 20), (-8, 27), (8, 27), (13, 20)):
                a = math.radians(base + da)
                pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        d = "M" + "L".join("%s %s" % (f(x), f(y)) for x, y in pts) + "Z"
        d += "M%s %sA9 9 0 1 0 %s %sA9 9 0 1 0 %s %sZ" % (X(9), Y(0), X(-9), Y(0), X(9), Y(0))
        s.path(d, fill_rule="evenodd", stroke=colour, stroke_width=2, stroke_linejoin="round", fill=colour)
    elif kind == "close":
        s.path("M%s %sL%s %sM%s %sL%s %s" % (X(-17), Y(-17), X(17), Y(17), X(17), Y(-17), X(-17), Y(17)), stroke_width=11, **st)
    elif kind in ("sound_on", "sound_off"):
        s.path(rounded_polygon_path([(cx - 24, cy - 9), (cx - 12, cy - 9), (cx + 4, cy - 23), (cx + 4, cy + 23),
                                     (cx - 12, cy + 9), (cx - 24, cy + 9)], 3), **fl)
        if kind == "sound_on":
            s.path("M%s %sA14 14 0 0 1 %s %s" % (X(12), Y(-10), X(12), Y(10)), stroke_width=6, **st)
            s.path("M%s %sA24 24 0 0 1 %s %s" % (X(18), Y(-19), X(18), Y(19)), stroke_width=6, **st)
        else:
            s.path("M%s %sL%s %sM%s %sL%s %s" % (X(12), Y(-10), X(28), Y(10), X(28), Y(-10), X(12), Y(10)), stroke_width=7, **st)
    elif kind in ("music_on", "music_off"):
        s.path("M%s %sL%s %sL%s %sL%s %sZ" % (X(-10), Y(-14), X(22), Y(-22), X(22), Y(-12), X(-10), Y(-4)), **fl)
        s.rect(cx - 10, cy - 14, 6, 34, 2, **fl)
        s.rect(cx + 16, cy - 22, 6, 34, 2, **fl)
        s.ellipse(cx - 15, cy + 20, 10, 8, **fl)
        s.ellipse(cx + 11, cy + 12, 10, 8, **fl)
        if kind == "music_off":
            s.path("M%s %sL%s %s" % (X(-26), Y(-26), X(26), Y(26)), stroke=darken(P.BUTTONS["blue"], 0.38), stroke_width=13, stroke_linecap="round", fill="none")
            s.path("M%s %sL%s %s" % (X(-26), Y(-26), X(26), Y(26)), stroke_width=7, **st)
    elif kind == "tool_clear":
        for i in range(3):
            for j in range(3):
                x, y = cx - 24 + j * 17, cy - 24 + i * 17
                if i == 1 and j == 1:
                    continue
                s.rect(x, y, 14, 14, 3, fill=colour, opacity=0.9)
        s.polygon(star_points(cx, cy, 14, 5, 4, -45), fill=P.GOLD)
        s.polygon(star_points(cx, cy, 9, 3.5, 4, 0), fill="#FFFFFF")
    elif kind == "tool_newtray":
        for j in range(3):
            s.rect(cx - 25 + j * 18, cy + 7, 14, 14, 3, **fl)
        s.path("M%s %sA20 20 0 0 1 %s %s" % (X(-20), Y(-1), X(20), Y(-1)), stroke_width=6, **st)
        s.path(rounded_polygon_path([(cx + 10, cy - 4), (cx + 30, cy - 4), (cx + 20, cy + 5)], 2), **fl)
    elif kind == "cup":
        s.path("M%s %sH%sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (
            X(-20), Y(-24), X(20), X(20), Y(2), X(10), Y(10), X(0), Y(10), X(-10), Y(10), X(-20), Y(2), X(-20), Y(-24)), **fl)
        s.path("M%s %sC%s %s %s %s %s %s" % (X(-20), Y(-18), X(-32), Y(-18), X(-30), Y(2), X(-14), Y(2)), stroke_width=5, **st)
        s.path("M%s %sC%s %s %s %s %s %s" % (X(20), Y(-18), X(32), Y(-18), X(30), Y(2), X(14), Y(2)), stroke_width=5, **st)
        s.rect(cx - 4, cy + 8, 8, 10, 1, **fl)
        s.rect(cx - 15, cy + 17, 30, 8, 3, **fl)
    elif kind == "help":
        s.path("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %s" % (
            X(-13), Y(-12), X(-13), Y(-30), X(14), Y(-30), X(14), Y(-13),
            X(14), Y(-2), X(0), Y(-2), X(0), Y(9)), stroke_width=9, **st)
        s.circle(cx, cy + 22, 6, **fl)
    elif kind == "rate":
        s.path(rounded_polygon_path(star_points(cx, cy + 2, 28, 12, 5, -90), 3), **fl)
    elif kind == "more":
        for i in range(2):
            for j in range(2):
                s.rect(cx - 22 + j * 24, cy - 22 + i * 24, 20, 20, 6, **fl)
    elif kind == "feedback":
        s.path("M%s %sH%sQ%s %s %s %sV%sQ%s %s %s %sH%sL%s %sV%sH%sQ%s %s %s %sV%sQ%s %s %s %sZ" % (
            X(-18), Y(-22), X(18), X(26), Y(-22), X(26), Y(-14), Y(4), X(26), Y(12), X(18), Y(12),
            X(-2), X(-14), Y(24), Y(12), X(-18), X(-26), Y(12), X(-26), Y(4), Y(-14), X(-26), Y(-22), X(-18), Y(-22)), **fl)
        for k in (-12, 0, 12):
            s.circle(cx + k, cy - 5, 3.6, fill=P.BUTTONS["blue"])
    elif kind == "video":
        s.rect(cx - 26, cy - 16, 36, 32, 7, **fl)
        s.path(rounded_polygon_path([(cx + 12, cy - 4), (cx + 26, cy - 14), (cx + 26, cy + 14), (cx + 12, cy + 4)], 3), **fl)
    elif kind == "crown":
        s.path(rounded_polygon_path([(cx - 26, cy - 14), (cx - 12, cy - 2), (cx, cy - 22), (cx + 12, cy - 2),
                                     (cx + 26, cy - 14), (cx + 20, cy + 16), (cx - 20, cy + 16)], 3), **fl)
        s.rect(cx - 20, cy + 19, 40, 6, 3, **fl)


ICONS = {
    "pause": "blue", "home": "blue", "restart": "blue", "settings": "blue", "close": "red",
    "sound_on": "blue", "sound_off": "blue", "music_on": "blue", "music_off": "blue",
    "tool_clear": "orange", "tool_newtray": "green", "cup": "orange", "help": "blue",
    "rate": "orange", "more": "blue", "feedback": "blue", "play": "green",
}


def icon_button(kind, colour_name):
    s = Svg(128, 128)
    colour = P.BUTTONS[colour_name]
    round_base(s, colour)
    shadow = darken(colour, 0.45)
    # A soft drop copy of the glyph keeps white icons readable on the lighter button faces.
    glyph_copy = Svg(128, 128)
    glyph_copy._ids = 1000
    glyph(glyph_copy, kind, 64, 65, shadow)
    s.defs += glyph_copy.defs
    for part in glyph_copy.body:
        s.add(part.replace("/>", ' opacity="0.35"/>', 1) if "opacity" not in part else part)
    glyph(s, kind, 64, 62)
    s.save(out("UI", "Icons", kind + ".svg"))


def round_button_base():
    for name in ("blue", "green", "orange", "red"):
        s = Svg(128, 128)
        round_base(s, P.BUTTONS[name])
        s.save(out("UI", "Icons", "round_%s.svg" % name))


def video_badge():
    s = Svg(64, 64)
    s.circle(32, 34, 28, fill="#05061A", opacity=0.25)
    s.circle(32, 32, 28, fill="#FFFFFF")
    s.circle(32, 32, 24, fill=s.linear([(0, lighten(P.BUTTONS["red"], 0.2)), (1, P.BUTTONS["red"])]))
    s.rect(17, 23, 20, 18, 4, fill="#FFFFFF")
    s.path(rounded_polygon_path([(38, 29), (47, 23), (47, 41), (38, 35)], 2), fill="#FFFFFF")
    s.save(out("UI", "Icons", "video_badge.svg"))


def best_icon():
    s = Svg(64, 64)
    s.add('<g transform="translate(0 0)">')
    glyph(s, "crown", 32, 30, P.GOLD)
    s.add("</g>")
    s.path(rounded_polygon_path([(6, 16), (20, 28), (32, 8), (44, 28), (58, 16), (52, 46), (12, 46)], 3),
           fill="none", stroke=darken(P.GOLD, 0.35), stroke_width=2)
    s.save(out("UI", "Icons", "best.svg"))


def stars():
    for name, filled in (("star_full", True), ("star_empty", False)):
        s = Svg(96, 96)
        pts = star_points(48, 52, 44, 20, 5, -90)
        if filled:
            s.path(rounded_polygon_path(pts, 5), fill=darken(P.GOLD, 0.35), transform="translate(0 3)")
            s.path(rounded_polygon_path(pts, 5), fill=s.linear([(0, lighten(P.GOLD, 0.35)), (0.6, P.GOLD), (1, darken(P.GOLD, 0.12))]))
            s.path(rounded_polygon_path(star_points(48, 52, 30, 14, 5, -90), 4), fill=s.linear([(0, "#FFFFFF", 0.4), (0.5, "#FFFFFF", 0)]))
        else:
            s.path(rounded_polygon_path(pts, 5), fill=darken(P.STAR_EMPTY, 0.12), transform="translate(0 3)")
            s.path(rounded_polygon_path(pts, 5), fill=P.STAR_EMPTY)
            s.path(rounded_polygon_path(star_points(48, 52, 30, 14, 5, -90), 4), fill=darken(P.STAR_EMPTY, 0.06))
        s.save(out("UI", name + ".svg"))


def toggles():
    for name, on in (("toggle_on", True), ("toggle_off", False)):
        s = Svg(128, 68)
        track = P.BUTTONS["green"] if on else P.TOGGLE_OFF
        s.rect(2, 4, 124, 60, 30, fill=darken(track, 0.25))
        s.rect(4, 6, 120, 56, 28, fill=s.linear([(0, darken(track, 0.12)), (1, track)]))
        kx = 94 if on else 34
        s.circle(kx, 37, 25, fill="#05061A", opacity=0.2)
        s.circle(kx, 34, 25, fill=s.linear([(0, "#FFFFFF"), (1, "#E4E7F5")]))
        s.circle(kx, 34, 25, fill="none", stroke=darken(track, 0.2), stroke_width=1.5, opacity=0.6)
        s.save(out("UI", name + ".svg"))


def slider_parts():
    # 36 px high with 16 px borders: the sliced middle row keeps 4 px to stretch.
    s = Svg(96, 36)
    s.rect(0, 0, 96, 36, 14, fill=darken(P.STAR_EMPTY, 0.12))
    s.rect(1, 2, 94, 33, 13, fill=P.STAR_EMPTY)
    p = out("UI", "slider_track.svg")
    s.save(p)
    sidecar(p, [16, 16, 16, 16])
    s = Svg(96, 36)
    s.rect(0, 0, 96, 36, 14, fill=darken(P.BUTTONS["blue"], 0.3))
    s.rect(1, 1, 94, 33, 13, fill=s.linear([(0, lighten(P.BUTTONS["blue"], 0.25)), (1, P.BUTTONS["blue"])]))
    p = out("UI", "slider_fill.svg")
    s.save(p)
    sidecar(p, [16, 16, 16, 16])
    s = Svg(64, 64)
    s.circle(32, 35, 27, fill="#05061A", opacity=0.22)
    s.circle(32, 32, 27, fill=P.BUTTONS["blue"])
    s.circle(32, 32, 21, fill=s.linear([(0, "#FFFFFF"), (1, "#E4E7F5")]))
    s.save(out("UI", "slider_knob.svg"))


def toast():
    s = Svg(128, 80)
    s.rect(0, 0, 128, 80, 30, fill="#0A0D2C", opacity=0.86)
    p = out("UI", "toast.svg")
    s.save(p)
    sidecar(p, [32, 32, 32, 32])


def overlay():
    s = Svg(16, 16)
    s.rect(0, 0, 16, 16, fill="#070920", opacity=0.72)
    p = out("UI", "overlay.svg")
    s.save(p)
    sidecar(p, [0, 0, 0, 0])


def spinner():
    s = Svg(96, 96)
    for i in range(12):
        a = i * 30
        op = 0.15 + 0.85 * (i / 11.0)
        s.add('<g transform="rotate(%d 48 48)">' % a)
        s.rect(44, 6, 8, 22, 4, fill="#FFFFFF", opacity=round(op, 3))
        s.add("</g>")
    s.save(out("UI", "spinner.svg"))


def countdown_ring():
    s = Svg(200, 200)
    s.circle(100, 100, 88, fill=s.linear([(0, lighten(P.BUTTONS["blue"], 0.2)), (1, darken(P.BUTTONS["blue"], 0.1))]))
    s.circle(100, 100, 88, fill="none", stroke=darken(P.BUTTONS["blue"], 0.35), stroke_width=4)
    s.circle(100, 100, 72, fill="none", stroke=P.GOLD, stroke_width=12)
    s.circle(100, 100, 60, fill="#000000", opacity=0.12)
    s.save(out("UI", "countdown.svg"))


def finger():
    """Tutorial pointer: a hand pointing up with its index finger; the pivot is the fingertip."""
    s = Svg(128, 128)
    hand, edge = "#FFFFFF", "#27306B"
    parts = [
        ("rect", (48, 8, 22, 66, 11)),        # index finger
        ("rect", (40, 52, 56, 50, 18)),       # palm
        ("rect", (68, 46, 16, 26, 8)),        # curled fingers
        ("rect", (82, 50, 15, 24, 7.5)),
        ("ellipse", (38, 78, 9, 17, -35)),    # thumb
    ]

    def draw(**kw):
        for kind, a in parts:
            if kind == "rect":
                s.rect(a[0], a[1], a[2], a[3], a[4], **kw)
            else:
                s.ellipse(0, 0, a[2], a[3], transform="translate(%s %s) rotate(%s)" % (f(a[0]), f(a[1]), f(a[4])), **kw)

    s.add('<g transform="rotate(-14 64 64)">')
    # Outline every part first and fill them all on top, so the hand reads as one silhouette.
    draw(fill=edge, stroke=edge, stroke_width=8)
    draw(fill=hand)
    s.path("M70 58V70M83 62V72", fill="none", stroke=edge, stroke_width=3, stroke_linecap="round", opacity=0.6)
    s.rect(42, 100, 52, 20, 6, fill=P.BUTTONS["blue"], stroke=edge, stroke_width=4)
    s.add("</g>")
    p = out("UI", "finger.svg")
    s.save(p)
    # The fingertip (59, 8) turned by the -14 degree tilt lands at about (46, 11) of 128 px.
    sidecar(p, [0, 0, 0, 0], pivot=[0.36, 0.92])


def ribbon():
    s = Svg(256, 80)
    c = P.BUTTONS["red"]
    s.path("M4 20H40V70H4L16 45Z", fill=darken(c, 0.3))
    s.path("M252 20H216V70H252L240 45Z", fill=darken(c, 0.3))
    s.rect(24, 6, 208, 56, 10, fill=s.linear([(0, lighten(c, 0.2)), (1, c)]))
    s.rect(32, 10, 192, 16, 8, fill="#FFFFFF", opacity=0.18)
    p = out("UI", "ribbon.svg")
    s.save(p)
    sidecar(p, [48, 18, 48, 18])


LOGO = {
    "B": ["XXX.", "X..X", "XXX.", "X..X", "XXX."],
    "L": ["X...", "X...", "X...", "X...", "XXXX"],
    "O": [".XX.", "X..X", "X..X", "X..X", ".XX."],
    "C": [".XXX", "X...", "X...", "X...", ".XXX"],
    "K": ["X..X", "X.X.", "XX..", "X.X.", "X..X"],
    "S": [".XXX", "X...", ".XX.", "...X", "XXX."],
}


def logo():
    """The title art: the name spelt in small bevelled cells, one shape colour per letter."""
    word = "BLOCKS"
    colours = ["blue", "green", "orange", "pink", "purple", "red"]
    cell, pitch = 30, 33
    cols = len(word) * 4 + len(word) - 1
    w, h = 1000, 200
    x0 = (w - cols * pitch + (pitch - cell)) / 2
    y0 = (h - 5 * pitch + (pitch - cell)) / 2 - 4
    s = Svg(w, h)
    for li, ch in enumerate(word):
        base = P.SHAPE[colours[li]][0]
        for r, row in enumerate(LOGO[ch]):
            for c, bit in enumerate(row):
                if bit != "X":
                    continue
                x = x0 + (li * 5 + c) * pitch
                y = y0 + r * pitch
                s.rect(x, y + 5, cell, cell, 7, fill="#05061A", opacity=0.35)
        for r, row in enumerate(LOGO[ch]):
            for c, bit in enumerate(row):
                if bit != "X":
                    continue
                x = x0 + (li * 5 + c) * pitch
                y = y0 + r * pitch
                bevel_block(s, x, y, cell, base, 7, 3)
    s.save(out("UI", "logo.svg"))


def backgrounds():
    """Portrait backdrops at a quarter of the reference resolution; stretched to the screen."""
    rnd = random.Random(5)
    for name, (top, bottom) in P.BACKGROUNDS.items():
        s = Svg(270, 480)
        s.rect(0, 0, 270, 480, fill=s.linear([(0, top), (1, bottom)]))
        s.ellipse(135, 40, 220, 150, fill=s.radial([(0, lighten(top, 0.18), 0.55), (1, top, 0)]))
        if name != "bg_game":
            # A few faint tilted squares echo the board without competing with it.
            for _ in range(9):
                x, y = rnd.uniform(10, 260), rnd.uniform(20, 470)
                sz = rnd.uniform(14, 34)
                rot = rnd.uniform(0, 40)
                s.add('<g transform="translate(%s %s) rotate(%s)">' % (f(x), f(y), f(rot)))
                s.rect(-sz / 2, -sz / 2, sz, sz, sz * 0.22, fill="#FFFFFF", opacity=round(rnd.uniform(0.03, 0.07), 3))
                s.add("</g>")
        s.save(out("Backgrounds", name + ".svg"))


def score_text_colours(base):
    """Fill and outline of the floating score text of a shape colour."""
    return lighten(base, 0.35), darken(base, 0.55)


def print_tables():
    print("| colour | base | luminance Y | L* | score text fill | score text outline |")
    print("| --- | --- | --- | --- | --- | --- |")
    rows = sorted(P.SHAPE.items(), key=lambda kv: lightness(kv[1][0]))
    for name, (base, kind) in rows:
        fill, line = score_text_colours(base)
        print("| %s (mark: %s) | %s | %.3f | %.1f | %s | %s |" % (name, kind, base, luminance(base), lightness(base), fill, line))
    for name, base in (("gray", P.GRAY), ("magma (rock)", P.MAGMA_ROCK), ("empty slot", P.SLOT)):
        print("| %s | %s | %.3f | %.1f | - | - |" % (name, base, luminance(base), lightness(base)))


def main():
    if "--table" in sys.argv:
        print_tables()
        return
    for name, (base, kind) in P.SHAPE.items():
        shape_cell(name, base, kind)
        clear_burst(name, base)
        shard(name, base)
    gray_cell()
    magma_cell()
    slot_cell()
    dark_cell()
    hint_cell()
    bomb()
    explosion_sheet()
    sparkle()
    panel()
    panel_dark()
    board_frame()
    text_field()
    for name in ("green", "orange", "blue"):
        button(name, P.BUTTONS[name], False)
        button(name, P.BUTTONS[name], True)
    for kind, colour in ICONS.items():
        icon_button(kind, colour)
    round_button_base()
    video_badge()
    best_icon()
    stars()
    toggles()
    slider_parts()
    toast()
    overlay()
    spinner()
    countdown_ring()
    finger()
    ribbon()
    logo()
    backgrounds()


if __name__ == "__main__":
    main()
