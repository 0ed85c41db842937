"""Shared drawing helpers for the illustration, avatar and reward generators.

Same construction as the icons: an ink underlayer (each silhouette stroked twice the outline width in ink), then the
colour layers, lit from the top left. Gradients are always given in user space; the game's rasteriser misreads
unitless bounding-box coordinates and knows no text, filters, masks, clip paths or <use>.
"""
import math
import os

INK = "#2B1B3D"
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art")

GOLD = [(0, "#FFEB8A"), (0.45, "#FFC83A"), (1, "#F29A1F")]
GOLD_DARK = "#C9821A"
SILVER = [(0, "#FFFFFF"), (0.45, "#D6DEEA"), (1, "#8D98AE")]
SILVER_DARK = "#7C879C"
BRONZE = [(0, "#FFD0A0"), (0.45, "#E0914F"), (1, "#A85A2A")]
BRONZE_DARK = "#8A4A22"
WOOD = [(0, "#D8A066"), (1, "#8F5A31")]
WOOD_LIGHT, WOOD_BASE, WOOD_DARK = "#D8A066", "#B9793F", "#7A4A2B"
CREAM = "#FFF4DC"
RED = [(0, "#FF8A8A"), (0.5, "#F2485A"), (1, "#D42F45")]
GREEN = [(0, "#9AF07E"), (0.5, "#48C24C"), (1, "#2B8A3A")]
PURPLE = [(0, "#C19BFF"), (0.5, "#8E58EA"), (1, "#5A30A8")]
BLUE = [(0, "#8FD6FF"), (0.5, "#3C9BF2"), (1, "#2266C4")]
GRASS_TOP, GRASS, GRASS_SIDE = "#9BE36A", "#6CCB4E", "#3E9A3C"

# Vorn colours: (light, base, shade)
VORN = {
    "cyan": ("#A6F4FF", "#3AD4F4", "#1898C6"),
    "yellow": ("#FFEE8A", "#FFCF2E", "#E09A12"),
    "red": ("#FF9C98", "#F2535C", "#C02E45"),
    "purple": ("#C9A6FF", "#9A66EC", "#6A3CC0"),
    "pink": ("#FFB8DC", "#FF78B8", "#D84A8E"),
    "green": ("#B2F38C", "#5FD35A", "#2E9E3E"),
    "orange": ("#FFC77A", "#FF9530", "#D0621A"),
    "blue": ("#9CC8FF", "#3F88F2", "#2458C0"),
}


def fmt(v):
    if isinstance(v, float):
        return f"{v:.1f}".rstrip("0").rstrip(".")
    return str(v)


def el(tag, **a):
    attrs = " ".join(f'{k.rstrip("_").replace("_", "-")}="{fmt(v)}"' for k, v in a.items() if v is not None)
    return f"<{tag} {attrs}/>"


def P(tag, **a):
    return (tag, a)


def circ(cx, cy, r, **k):
    return P("circle", cx=cx, cy=cy, r=r, **k)


def ell(cx, cy, rx, ry, **k):
    return P("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **k)


def rect(x, y, w, h, rx=0, **k):
    return P("rect", x=x, y=y, width=w, height=h, rx=rx, **k)


def path(d, **k):
    return P("path", d=d, **k)


def polar(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def pts(points):
    return " ".join(f"{fmt(float(x))},{fmt(float(y))}" for x, y in points)


def poly_d(points, close=True):
    return "M" + " L".join(f"{fmt(float(x))},{fmt(float(y))}" for x, y in points) + (" Z" if close else "")


def star_points(cx, cy, R, r, n=5, rot=-90):
    return [polar(cx, cy, R if i % 2 == 0 else r, rot + i * 180 / n) for i in range(2 * n)]


def arc(cx, cy, r, a0, a1):
    x0, y0 = polar(cx, cy, r, a0)
    x1, y1 = polar(cx, cy, r, a1)
    large = 1 if abs(a1 - a0) > 180 else 0
    sweep = 1 if a1 > a0 else 0
    return f"M{fmt(x0)},{fmt(y0)} A{fmt(r)},{fmt(r)} 0 {large} {sweep} {fmt(x1)},{fmt(y1)}"


def ring_path(cx, cy, r):
    return (f"M{fmt(cx - r)},{fmt(cy)} a{fmt(r)},{fmt(r)} 0 1 0 {fmt(2 * r)},0 "
            f"a{fmt(r)},{fmt(r)} 0 1 0 {fmt(-2 * r)},0 Z")


def smooth_d(points, closed=False):
    """A Catmull-Rom curve through the points, as cubic Bezier segments."""
    p = list(points)
    if closed:
        p = [p[-1]] + p + [p[0], p[1]]
    else:
        p = [p[0]] + p + [p[-1]]
    d = f"M{fmt(float(p[1][0]))},{fmt(float(p[1][1]))}"
    for i in range(1, len(p) - 2):
        x0, y0 = p[i - 1]
        x1, y1 = p[i]
        x2, y2 = p[i + 1]
        x3, y3 = p[i + 2]
        c1 = (x1 + (x2 - x0) / 6, y1 + (y2 - y0) / 6)
        c2 = (x2 - (x3 - x1) / 6, y2 - (y3 - y1) / 6)
        d += (f" C{fmt(float(c1[0]))},{fmt(float(c1[1]))} {fmt(float(c2[0]))},{fmt(float(c2[1]))} "
              f"{fmt(float(x2))},{fmt(float(y2))}")
    return d + (" Z" if closed else "")


HEART = ("M64,114 C30,94 12,72 12,47 C12,29 25,16 42,16 C52,16 59,21 64,29 C69,21 76,16 86,16 "
         "C103,16 116,29 116,47 C116,72 98,94 64,114 Z")


class Svg:
    def __init__(self, w, h, outline=8):
        self.w, self.h = w, h
        self.ow = outline
        self.defs = []
        self.layers = []
        self.count = 0

    def lg(self, stops, x1, y1, x2, y2):
        self.count += 1
        gid = f"g{self.count}"
        s = "".join(f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a[0]}"' if a else "") + "/>"
                    for o, c, *a in stops)
        self.defs.append(f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{fmt(x1)}" y1="{fmt(y1)}" '
                         f'x2="{fmt(x2)}" y2="{fmt(y2)}">{s}</linearGradient>')
        return f"url(#{gid})"

    def vg(self, stops, y1, y2):
        return self.lg(stops, 0, y1, 0, y2)

    def rg(self, stops, cx, cy, r, fx=None, fy=None):
        self.count += 1
        gid = f"g{self.count}"
        s = "".join(f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a[0]}"' if a else "") + "/>"
                    for o, c, *a in stops)
        f = f' fx="{fmt(fx)}" fy="{fmt(fy)}"' if fx is not None else ""
        self.defs.append(f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="{fmt(cx)}" cy="{fmt(cy)}" '
                         f'r="{fmt(r)}"{f}>{s}</radialGradient>')
        return f"url(#{gid})"

    def add(self, text):
        self.layers.append(text)

    def e(self, tag, **a):
        self.add(el(tag, **a))

    def g(self, transform):
        self.add(f'<g transform="{transform}">')

    def end(self):
        self.add("</g>")

    def ink(self, *shapes, ow=None):
        w = 2 * (self.ow if ow is None else ow)
        for tag, a in shapes:
            self.add(el(tag, **a, fill=INK, stroke=INK, stroke_width=w, stroke_linejoin="round",
                        stroke_linecap="round"))

    def fill(self, paint, *shapes, opacity=None):
        for tag, a in shapes:
            self.add(el(tag, **a, fill=paint, fill_opacity=opacity))

    def solid(self, paint, *shapes, ow=None):
        """Ink underlayer plus fill: the common outlined shape."""
        self.ink(*shapes, ow=ow)
        self.fill(paint, *shapes)

    def line(self, d, width, paint, outline=True, cap="round", opacity=None, ow=None):
        if outline:
            self.add(el("path", d=d, fill="none", stroke=INK, stroke_width=width + 2 * (self.ow if ow is None else ow),
                        stroke_linecap=cap, stroke_linejoin="round"))
        self.add(el("path", d=d, fill="none", stroke=paint, stroke_width=width, stroke_linecap=cap,
                    stroke_linejoin="round", stroke_opacity=opacity))

    def shine(self, d, width, opacity=0.7, colour="#FFFFFF"):
        self.add(el("path", d=d, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round",
                    stroke_opacity=opacity))

    def save(self, rel):
        out = os.path.join(ROOT, rel)
        os.makedirs(os.path.dirname(out), exist_ok=True)
        defs = f"<defs>{''.join(self.defs)}</defs>\n" if self.defs else ""
        with open(out, "w") as f:
            f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                    f'viewBox="0 0 {self.w} {self.h}">\n' + defs + "\n".join(self.layers) + "\n</svg>\n")


# ---- shared pictures -------------------------------------------------------------------------------------------


def eye(s, x, y, r, look=(0.25, 0.1), ow=None):
    """A big white eye with a dark pupil looking towards `look` (fractions of the radius)."""
    o = s.ow if ow is None else ow
    s.e("circle", cx=x, cy=y, r=r + o * 0.8, fill=INK)
    s.e("circle", cx=x, cy=y, r=r, fill="#FFFFFF")
    pr = r * 0.52
    px, py = x + look[0] * r, y + look[1] * r
    s.e("circle", cx=px, cy=py, r=pr, fill=INK)
    s.e("circle", cx=px - pr * 0.35, cy=py - pr * 0.4, r=pr * 0.36, fill="#FFFFFF")


def vorn(s, points, width, colour, look=None, smile=True, eyes=True, tail=True, blush=False):
    """A Vorn along the smooth curve through points: the tail at points[0], the head at points[-1].

    The body is one round-capped stroke so it reads as one creature without seams; the eyes sit across the head,
    facing the way it goes."""
    light, base, shade = VORN[colour]
    d = smooth_d(points)
    o = s.ow
    s.add(el("path", d=d, fill="none", stroke=INK, stroke_width=width + 2 * o, stroke_linecap="round",
             stroke_linejoin="round"))
    s.add(el("path", d=d, fill="none", stroke=shade, stroke_width=width, stroke_linecap="round",
             stroke_linejoin="round"))
    s.add(el("path", d=d, fill="none", stroke=base, stroke_width=width * 0.8, stroke_linecap="round",
             stroke_linejoin="round", transform=f"translate({fmt(-width * 0.05)} {fmt(-width * 0.07)})"))
    s.add(el("path", d=d, fill="none", stroke=light, stroke_width=width * 0.26, stroke_linecap="round",
             stroke_linejoin="round", stroke_opacity=0.8,
             transform=f"translate({fmt(-width * 0.14)} {fmt(-width * 0.2)})"))
    if tail:
        tx, ty = points[0]
        s.e("circle", cx=tx, cy=ty, r=width * 0.17, fill="none", stroke=shade, stroke_width=width * 0.09)
        s.e("circle", cx=tx - width * 0.04, cy=ty - width * 0.05, r=width * 0.17, fill="none", stroke=INK,
            stroke_width=width * 0.08, stroke_opacity=0.8)
    hx, hy = points[-1]
    px, py = points[-2]
    L = math.hypot(hx - px, hy - py) or 1
    ux, uy = (hx - px) / L, (hy - py) / L
    nx, ny = -uy, ux
    er = width * 0.25
    if eyes:
        if look is None:
            look = (ux * 0.3, uy * 0.3)
        for sgn in (-1, 1):
            ex, ey = hx + nx * sgn * width * 0.24 + ux * width * 0.05, hy + ny * sgn * width * 0.24 + uy * width * 0.05
            eye(s, ex, ey, er, look)
    if blush:
        for sgn in (-1, 1):
            s.e("ellipse", cx=hx + nx * sgn * width * 0.36 - ux * width * 0.2,
                cy=hy + ny * sgn * width * 0.36 - uy * width * 0.2, rx=width * 0.09, ry=width * 0.06,
                fill="#FF6F91", fill_opacity=0.5)
    if smile:
        # the smile sits below the eyes (towards +y on screen, whichever way the head points)
        sx, sy = hx + ux * width * 0.12, hy + width * 0.26
        w2 = width * 0.1
        s.add(el("path", d=f"M{fmt(sx - w2)},{fmt(sy)} Q{fmt(sx)},{fmt(sy + w2 * 0.9)} {fmt(sx + w2)},{fmt(sy)}",
                 fill="none", stroke=INK, stroke_width=max(2.0, width * 0.05), stroke_linecap="round"))


def flower(s, x, y, r, petal="#FF9CC8", centre="#FFD545", n=5, turn=0):
    o = s.ow * 0.6
    petals = [circ(*polar(x, y, r * 0.62, turn + k * 360 / n), r * 0.48) for k in range(n)]
    s.ink(*petals, ow=o)
    s.fill(petal, *petals)
    s.e("circle", cx=x - r * 0.15, cy=y - r * 0.2, r=r * 0.55, fill="#FFFFFF", fill_opacity=0.25)
    s.e("circle", cx=x, cy=y, r=r * 0.34, fill=centre, stroke=INK, stroke_width=o)


def sparkle(s, x, y, r, colour="#FFFFFF", opacity=0.9):
    k = r * 0.22
    d = (f"M{fmt(x)},{fmt(y - r)} Q{fmt(x + k)},{fmt(y - k)} {fmt(x + r)},{fmt(y)} Q{fmt(x + k)},{fmt(y + k)} "
         f"{fmt(x)},{fmt(y + r)} Q{fmt(x - k)},{fmt(y + k)} {fmt(x - r)},{fmt(y)} Q{fmt(x - k)},{fmt(y - k)} "
         f"{fmt(x)},{fmt(y - r)} Z")
    s.e("path", d=d, fill=colour, fill_opacity=opacity)


def hole(s, cx, cy, rx, ry, rim="#3E9A3C"):
    """A dark hole in grass, seen at an angle."""
    s.e("ellipse", cx=cx, cy=cy, rx=rx + s.ow, ry=ry + s.ow, fill=INK)
    s.e("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=rim)
    inner = s.rg([(0, "#05030D"), (0.7, "#140C28"), (1, "#2B1B3D")], cx, cy + ry * 0.35, rx)
    s.e("ellipse", cx=cx, cy=cy + ry * 0.12, rx=rx * 0.86, ry=ry * 0.76, fill=inner)
    s.e("path", d=f"M{fmt(cx - rx * 0.8)},{fmt(cy + ry * 0.3)} Q{fmt(cx)},{fmt(cy + ry * 1.2)} "
                  f"{fmt(cx + rx * 0.8)},{fmt(cy + ry * 0.3)}",
        fill="none", stroke="#FFFFFF", stroke_opacity=0.18, stroke_width=max(2.0, ry * 0.12), stroke_linecap="round")


def hole_lip(s, cx, cy, rx, ry, rim="#3E9A3C"):
    """The near half of a hole's rim, drawn over whatever comes out of it."""
    d = (f"M{fmt(cx - rx)},{fmt(cy)} A{fmt(rx)},{fmt(ry)} 0 0 0 {fmt(cx + rx)},{fmt(cy)} "
         f"L{fmt(cx + rx * 0.86)},{fmt(cy + ry * 0.12)} A{fmt(rx * 0.86)},{fmt(ry * 0.76)} 0 0 1 "
         f"{fmt(cx - rx * 0.86)},{fmt(cy + ry * 0.12)} Z")
    s.e("path", d=f"M{fmt(cx - rx)},{fmt(cy)} A{fmt(rx)},{fmt(ry)} 0 0 0 {fmt(cx + rx)},{fmt(cy)}", fill="none",
        stroke=INK, stroke_width=s.ow * 2)
    s.e("path", d=d, fill=rim)


def coin_flat(s, cx, cy, r, tilt=0.45, edge=None):
    """A gold coin lying at an angle: a squashed face over its edge."""
    ry = r * tilt
    t = edge if edge is not None else r * 0.22
    body = path(f"M{fmt(cx - r)},{fmt(cy)} V{fmt(cy + t)} A{fmt(r)},{fmt(ry)} 0 0 0 {fmt(cx + r)},{fmt(cy + t)} "
                f"V{fmt(cy)} A{fmt(r)},{fmt(ry)} 0 0 0 {fmt(cx - r)},{fmt(cy)} Z")
    s.ink(body, ow=s.ow * 0.8)
    s.fill(s.lg([(0, "#E08A1A"), (0.5, "#F5B53A"), (1, "#C9701A")], cx - r, 0, cx + r, 0), body)
    s.e("ellipse", cx=cx, cy=cy, rx=r, ry=ry, fill=s.vg(GOLD, cy - ry, cy + ry), stroke=INK,
        stroke_width=s.ow * 0.8)
    s.e("ellipse", cx=cx, cy=cy, rx=r * 0.7, ry=ry * 0.7, fill="none", stroke=GOLD_DARK, stroke_width=r * 0.08,
        stroke_opacity=0.7)
    s.e("path", d=f"M{fmt(cx - r * 0.55)},{fmt(cy - ry * 0.45)} Q{fmt(cx - r * 0.2)},{fmt(cy - ry * 0.85)} "
                  f"{fmt(cx + r * 0.2)},{fmt(cy - ry * 0.8)}",
        fill="none", stroke="#FFFFFF", stroke_opacity=0.8, stroke_width=r * 0.1, stroke_linecap="round")


def coin_face(s, cx, cy, r, rot=0):
    """A gold coin facing us, with a star, as the coin icon."""
    s.g(f"rotate({fmt(rot)} {fmt(cx)} {fmt(cy)})")
    s.solid(s.vg(GOLD, cy - r, cy + r), circ(cx, cy, r), ow=s.ow * 0.9)
    s.e("circle", cx=cx, cy=cy, r=r * 0.73, fill=s.vg([(0, "#F0A52A"), (1, "#FFD95A")], cy - r * 0.73, cy + r * 0.73),
        stroke=GOLD_DARK, stroke_width=r * 0.075)
    s.e("polygon", points=pts(star_points(cx, cy + r * 0.04, r * 0.48, r * 0.22)),
        fill=s.vg([(0, "#FFF8D0"), (1, "#FFD545")], cy - r * 0.5, cy + r * 0.5), stroke=GOLD_DARK,
        stroke_width=r * 0.075, stroke_linejoin="round")
    s.shine(arc(cx, cy, r * 0.86, 195, 250), r * 0.13, 0.75)
    s.end()


def heart(s, cx, cy, size, rot=0, shine=True):
    """The heart icon's shape, size units wide, centred at (cx, cy)."""
    k = size / 104
    s.g(f"translate({fmt(cx)} {fmt(cy)}) rotate({fmt(rot)}) scale({k:.4f}) translate(-64 -65)")
    o = s.ow / k
    s.ink(path(HEART), ow=o)
    s.fill(s.vg(RED, 16, 114), path(HEART))
    s.e("path", d="M30,76 C44,92 54,100 64,106", fill="none", stroke="#B8283C", stroke_width=6,
        stroke_linecap="round", stroke_opacity=0.45)
    if shine:
        s.e("ellipse", cx=38, cy=42, rx=12, ry=7.5, transform="rotate(-35 38 42)", fill="#FFFFFF", fill_opacity=0.75)
        s.e("circle", cx=53, cy=30, r=4, fill="#FFFFFF", fill_opacity=0.75)
    s.end()


def chest(s, cx, cy, w, opened=False):
    """A wooden treasure chest with gold bands, w wide, standing on y = cy + w * 0.36."""
    h = w * 0.42
    x0, y0 = cx - w / 2, cy - h * 0.1
    body = rect(x0, y0, w, h, w * 0.06)
    if opened:
        lid = path(f"M{fmt(x0 + w * 0.02)},{fmt(y0 - w * 0.02)} L{fmt(x0 + w * 0.08)},{fmt(y0 - w * 0.4)} "
                   f"Q{fmt(cx)},{fmt(y0 - w * 0.56)} {fmt(x0 + w * 0.92)},{fmt(y0 - w * 0.4)} "
                   f"L{fmt(x0 + w * 0.98)},{fmt(y0 - w * 0.02)} Z")
        s.solid(s.vg(WOOD, y0 - w * 0.5, y0), lid)
        s.e("path", d=f"M{fmt(x0 + w * 0.1)},{fmt(y0 - w * 0.08)} L{fmt(x0 + w * 0.14)},{fmt(y0 - w * 0.34)} "
                      f"Q{fmt(cx)},{fmt(y0 - w * 0.46)} {fmt(x0 + w * 0.86)},{fmt(y0 - w * 0.34)} "
                      f"L{fmt(x0 + w * 0.9)},{fmt(y0 - w * 0.08)} Z", fill="#4A2A18")
        # the glow and the gold heaped inside
        s.e("ellipse", cx=cx, cy=y0 - w * 0.1, rx=w * 0.62, ry=w * 0.34,
            fill=s.rg([(0, "#FFF6C0", 0.9), (1, "#FFE07A", 0)], cx, y0 - w * 0.1, w * 0.62))
        for (dx, dy, r) in ((-0.28, 0.0, 0.13), (0.26, 0.0, 0.13), (-0.1, -0.06, 0.14), (0.12, -0.08, 0.13),
                            (0.0, -0.16, 0.12)):
            coin_face(s, cx + w * dx, y0 + w * dy, w * r)
        s.e("polygon", points=pts(star_points(cx + w * 0.36, y0 - w * 0.22, w * 0.06, w * 0.02, 4)), fill="#FFFFFF")
    else:
        lid = path(f"M{fmt(x0)},{fmt(y0 + w * 0.02)} V{fmt(y0 - w * 0.14)} Q{fmt(cx)},{fmt(y0 - w * 0.42)} "
                   f"{fmt(x0 + w)},{fmt(y0 - w * 0.14)} V{fmt(y0 + w * 0.02)} Z")
        s.ink(lid)
    s.solid(s.vg(WOOD, y0, y0 + h), body)
    for k in (0.25, 0.5, 0.75):
        s.e("path", d=f"M{fmt(x0 + w * 0.05)},{fmt(y0 + h * k)} H{fmt(x0 + w * 0.95)}", stroke=WOOD_DARK,
            stroke_width=w * 0.012, stroke_opacity=0.5)
    if not opened:
        s.fill(s.vg([(0, "#E3AB6E"), (1, "#A66B3A")], y0 - w * 0.4, y0), lid)
        s.e("path", d=f"M{fmt(x0 + w * 0.1)},{fmt(y0 - w * 0.2)} Q{fmt(cx)},{fmt(y0 - w * 0.42)} "
                      f"{fmt(x0 + w * 0.9)},{fmt(y0 - w * 0.2)}", fill="none", stroke="#FFFFFF", stroke_opacity=0.35,
            stroke_width=w * 0.03, stroke_linecap="round")
    # gold bands and corners
    gold = s.vg(GOLD, y0 - w * 0.4, y0 + h)
    for bx in (x0 + w * 0.14, x0 + w * 0.86 - w * 0.1):
        band = rect(bx, y0 - (w * 0.3 if not opened else 0), w * 0.1, h + (w * 0.3 if not opened else 0), w * 0.02)
        s.e(band[0], **band[1], fill=gold, stroke=INK, stroke_width=s.ow * 0.7)
    s.e("rect", x=x0, y=y0 - w * 0.01, width=w, height=w * 0.07, rx=w * 0.03, fill=gold, stroke=INK,
        stroke_width=s.ow * 0.7)
    lock = rect(cx - w * 0.09, y0 - w * 0.04, w * 0.18, w * 0.2, w * 0.04)
    s.solid(s.vg(GOLD, y0 - w * 0.04, y0 + w * 0.16), lock, ow=s.ow * 0.7)
    s.e("circle", cx=cx, cy=y0 + w * 0.04, r=w * 0.025, fill=WOOD_DARK)
    s.e("path", d=f"M{fmt(cx)},{fmt(y0 + w * 0.05)} V{fmt(y0 + w * 0.11)}", stroke=WOOD_DARK, stroke_width=w * 0.025,
        stroke_linecap="round")
    s.shine(f"M{fmt(x0 + w * 0.06)},{fmt(y0 + h * 0.25)} V{fmt(y0 + h * 0.7)}", w * 0.025, 0.35)


def infinity_path(cx, cy, w, h):
    a, b = w / 4, h / 2
    return (f"M{cx},{cy} C{cx - a * 0.6},{cy - b * 1.25} {cx - 2 * a},{cy - b * 1.25} {cx - 2 * a},{cy} "
            f"C{cx - 2 * a},{cy + b * 1.25} {cx - a * 0.6},{cy + b * 1.25} {cx},{cy} "
            f"C{cx + a * 0.6},{cy - b * 1.25} {cx + 2 * a},{cy - b * 1.25} {cx + 2 * a},{cy} "
            f"C{cx + 2 * a},{cy + b * 1.25} {cx + a * 0.6},{cy + b * 1.25} {cx},{cy} Z")
