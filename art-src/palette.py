"""Every colour the sprites use, in one place.

The six shape colours sit about ten L* steps apart (33 .. 79), so they stay distinct for players
who cannot tell the hues apart; the inner marks add a shape cue on top of the value cue.
"""

# name: (base, mark shape)
SHAPE = {
    "purple": ("#5B2DB5", "square"),
    "blue": ("#2462D2", "circle"),
    "red": ("#E63E36", "plus"),
    "green": ("#22AD55", "triangle"),
    "pink": ("#FF85C0", "heart"),
    "orange": ("#FFB43C", "diamond"),
}

# Game-over colours: every occupied cell turns one of these at once, so they need no mark.
GRAY = "#8A909E"
MAGMA_ROCK = "#3E2019"
MAGMA_GLOW = "#FF7A1A"
MAGMA_HOT = "#FFD25A"

# Calm indigo backdrop, from the top of a page to its bottom.
BACKGROUNDS = {
    "bg_main": ("#2C3A8C", "#111540"),
    "bg_game": ("#222C6E", "#0C0F2E"),
    "bg_end": ("#33307E", "#120F36"),
}

SLOT = "#1C2254"          # empty board cell
BOARD = "#141941"         # board frame behind the cells
PANEL_TOP = "#FFFFFF"     # light dialog panel
PANEL_BOTTOM = "#ECEFFB"
PANEL_EDGE = "#C4C9EA"
INK = "#27306B"           # dark text on light panels
HUD = "#161B4A"           # dark translucent boxes on the pages

BUTTONS = {
    "green": "#2FBF6B",
    "orange": "#FF9A2E",
    "blue": "#4A6CF7",
    "red": "#F0524A",
}

GOLD = "#FFC83D"
STAR_EMPTY = "#D3D7EC"
TOGGLE_OFF = "#B4BAD6"
