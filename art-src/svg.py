"""Small helpers for writing SVG that the image loader rasterizes faithfully.

The loader understands shapes, paths, linear and radial gradients and per-element opacity.
Opacity on a group is not composited, so every element carries its own; there are no filters,
masks, clip paths, text or external references anywhere.
"""

import math
import os


def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexc(r, g, b):
    return "#%02X%02X%02X" % tuple(max(0, min(255, round(v))) for v in (r, g, b))


def mix(a, b, t):
    """Blends two colours in sRGB; t = 0 gives a, t = 1 gives b."""
    ca, cb = rgb(a), rgb(b)
    return hexc(*[x + (y - x) * t for x, y in zip(ca, cb)])


def lighten(c, t):
    return mix(c, "#FFFFFF", t)


def darken(c, t):
    return mix(c, "#000000", t)


def _channel_linear(v):
    v /= 255.0
    return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4


def luminance(c):
    """Relative luminance Y (0 black .. 1 white), as contrast ratios use it."""
    r, g, b = (_channel_linear(v) for v in rgb(c))
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def lightness(c):
    """CIE L* (0..100), the perceived value that tells colours apart without hue."""
    y = luminance(c)
    return 116 * y ** (1 / 3) - 16 if y > 216 / 24389 else y * 24389 / 27


def f(v):
    """Short, locale-free number text."""
    if abs(v - round(v)) < 1e-6:
        return str(int(round(v)))
    return ("%.2f" % v).rstrip("0").rstrip(".")


def pct(v):
    """Bounding-box gradient coordinates as percentages: the loader reads bare numbers there as
    pixels, percentages as fractions of the shape's box."""
    return f(v * 100) + "%"


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._ids = 0

    def _id(self, prefix):
        self._ids += 1
        return "%s%d" % (prefix, self._ids)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        """stops: list of (offset, colour) or (offset, colour, opacity). Returns a fill url."""
        gid = self._id("l")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        c = f if user else pct
        s = ['<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>'
             % (gid, c(x1), c(y1), c(x2), c(y2), units)]
        s += [self._stop(st) for st in stops]
        s.append("</linearGradient>")
        self.defs.append("".join(s))
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        gid = self._id("r")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        c = f if user else pct
        focus = ""
        if fx is not None:
            focus = ' fx="%s" fy="%s"' % (c(fx), c(fy))
        s = ['<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s%s>'
             % (gid, c(cx), c(cy), c(r), focus, units)]
        s += [self._stop(st) for st in stops]
        s.append("</radialGradient>")
        self.defs.append("".join(s))
        return "url(#%s)" % gid

    @staticmethod
    def _stop(st):
        if len(st) == 3:
            return '<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (f(st[0]), st[1], f(st[2]))
        return '<stop offset="%s" stop-color="%s"/>' % (f(st[0]), st[1])

    @staticmethod
    def _attrs(kw):
        out = []
        for k, v in kw.items():
            if v is None:
                continue
            out.append('%s="%s"' % (k.rstrip("_").replace("_", "-"), f(v) if isinstance(v, (int, float)) else v))
        return (" " + " ".join(out)) if out else ""

    def add(self, text):
        self.body.append(text)

    def rect(self, x, y, w, h, r=0, **kw):
        rr = ' rx="%s" ry="%s"' % (f(r), f(r)) if r else ""
        self.add('<rect x="%s" y="%s" width="%s" height="%s"%s%s/>' % (f(x), f(y), f(w), f(h), rr, self._attrs(kw)))

    def circle(self, cx, cy, r, **kw):
        self.add('<circle cx="%s" cy="%s" r="%s"%s/>' % (f(cx), f(cy), f(r), self._attrs(kw)))

    def ellipse(self, cx, cy, rx, ry, **kw):
        self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (f(cx), f(cy), f(rx), f(ry), self._attrs(kw)))

    def path(self, d, **kw):
        self.add('<path d="%s"%s/>' % (d, self._attrs(kw)))

    def polygon(self, pts, **kw):
        self.add('<polygon points="%s"%s/>' % (" ".join("%s,%s" % (f(x), f(y)) for x, y in pts), self._attrs(kw)))

    def text(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
                % (self.w, self.h, self.w, self.h))
        parts = [head]
        if self.defs:
            parts.append("<defs>" + "".join(self.defs) + "</defs>")
        parts += self.body
        parts.append("</svg>\n")
        return "\n".join(parts)

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as out:
            out.write(self.text())


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_polygon_path(pts, radius):
    """Closed path through pts with every corner rounded by a quadratic curve."""
    n = len(pts)
    d = []
    for i in range(n):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % n]
        v1 = (p0[0] - p1[0], p0[1] - p1[1])
        v2 = (p2[0] - p1[0], p2[1] - p1[1])
        l1, l2 = math.hypot(*v1), math.hypot(*v2)
        r = min(radius, l1 / 2, l2 / 2)
        a = (p1[0] + v1[0] / l1 * r, p1[1] + v1[1] / l1 * r)
        b = (p1[0] + v2[0] / l2 * r, p1[1] + v2[1] / l2 * r)
        d.append(("M" if i == 0 else "L") + "%s %s" % (f(a[0]), f(a[1])))
        d.append("Q%s %s %s %s" % (f(p1[0]), f(p1[1]), f(b[0]), f(b[1])))
    return "".join(d) + "Z"
