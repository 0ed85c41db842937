#!/usr/bin/env python3
"""Writes the icon SVGs under assets/art/icons/ (128 x 128 user units each).

Construction: every icon has an ink underlayer (its silhouette stroked 15 wide, so 7.5 of outline shows outside,
about 6% of the icon), then its colour layers on top, lit from the top left. Glyph icons that sit on coloured
buttons (pause, reload, close, ...) are white with a cool grey shade.
"""
import math
import os
import sys

INK = "#2B1B3D"
OUTLINE = 15
OUT = os.path.join(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..",
                                                                    "assets", "art"), "icons")

GOLD = [(0, "#FFEB8A"), (0.45, "#FFC83A"), (1, "#F29A1F")]
GOLD_DARK = "#C9821A"
WHITE = [(0, "#FFFFFF"), (0.55, "#F4F6FB"), (1, "#C9D3E6")]
RED = [(0, "#FF8A8A"), (0.5, "#F2485A"), (1, "#D42F45")]
WOOD = [(0, "#D8A066"), (1, "#8F5A31")]
STEEL = [(0, "#F4F7FC"), (0.5, "#C6CFDD"), (1, "#8D98AE")]
BLUE = [(0, "#8FD6FF"), (0.5, "#3C9BF2"), (1, "#2266C4")]
GREEN = [(0, "#9AF07E"), (0.5, "#48C24C"), (1, "#2B8A3A")]
PURPLE = [(0, "#C19BFF"), (0.5, "#8E58EA"), (1, "#5A30A8")]


def fmt(v):
    return f"{v:.2f}".rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


def el(tag, **a):
    attrs = " ".join(f'{k.rstrip("_").replace("_", "-")}="{fmt(v)}"' for k, v in a.items() if v is not None)
    return f"<{tag} {attrs}/>"


class Icon:
    def __init__(self, name):
        self.name = name
        self.defs = []
        self.layers = []
        self.count = 0

    def grad(self, stops, y1=12, y2=116, x1=0, x2=0):
        self.count += 1
        gid = f"g{self.count}"
        s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
        self.defs.append(f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{fmt(x1)}" y1="{fmt(y1)}" '
                         f'x2="{fmt(x2)}" y2="{fmt(y2)}">{s}</linearGradient>')
        return f"url(#{gid})"

    def add(self, text):
        self.layers.append(text)

    def ink(self, *shapes, width=OUTLINE):
        """Outline underlayer of filled shapes."""
        for tag, a in shapes:
            self.add(el(tag, **a, fill=INK, stroke=INK, stroke_width=width, stroke_linejoin="round",
                        stroke_linecap="round"))

    def fill(self, paint, *shapes, round_corners=0):
        for tag, a in shapes:
            extra = dict(stroke=paint, stroke_width=round_corners, stroke_linejoin="round") if round_corners else {}
            self.add(el(tag, **a, fill=paint, **extra))

    def line(self, d, width, paint, cap="round", outline=True, opacity=None):
        """A stroked path; with outline, an ink stroke wider by the outline goes under it."""
        if outline:
            self.add(el("path", d=d, fill="none", stroke=INK, stroke_width=width + OUTLINE, stroke_linecap=cap,
                        stroke_linejoin="round"))
        self.add(el("path", d=d, fill="none", stroke=paint, stroke_width=width, stroke_linecap=cap,
                    stroke_linejoin="round", stroke_opacity=opacity))

    def shine(self, d, width=6, opacity=0.7):
        self.add(el("path", d=d, fill="none", stroke="#FFFFFF", stroke_width=width, stroke_linecap="round",
                    stroke_opacity=opacity))

    def save(self):
        defs = f"<defs>{''.join(self.defs)}</defs>\n" if self.defs else ""
        text = ('<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">\n' + defs +
                "\n".join(self.layers) + "\n</svg>\n")
        with open(os.path.join(OUT, self.name + ".svg"), "w") as f:
            f.write(text)


def P(tag, **a):
    return (tag, a)


def circ(cx, cy, r):
    return P("circle", cx=cx, cy=cy, r=r)


def rect(x, y, w, h, rx=0, **k):
    return P("rect", x=x, y=y, width=w, height=h, rx=rx, **k)


def path(d, **k):
    return P("path", d=d, **k)


def pts(points):
    return " ".join(f"{fmt(float(x))},{fmt(float(y))}" for x, y in points)


def polar(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def star_points(cx, cy, R, r, n=5, rot=-90):
    out = []
    for i in range(2 * n):
        out.append(polar(cx, cy, R if i % 2 == 0 else r, rot + i * 180 / n))
    return out


def arc(cx, cy, r, a0, a1):
    """Path of a circular arc from angle a0 to a1 (degrees, clockwise on screen)."""
    x0, y0 = polar(cx, cy, r, a0)
    x1, y1 = polar(cx, cy, r, a1)
    large = 1 if abs(a1 - a0) > 180 else 0
    sweep = 1 if a1 > a0 else 0
    return f"M{fmt(x0)},{fmt(y0)} A{fmt(r)},{fmt(r)} 0 {large} {sweep} {fmt(x1)},{fmt(y1)}"


def ring_path(cx, cy, r):
    return (f"M{fmt(cx - r)},{fmt(cy)} a{fmt(r)},{fmt(r)} 0 1 0 {fmt(2 * r)},0 "
            f"a{fmt(r)},{fmt(r)} 0 1 0 {fmt(-2 * r)},0 Z")


HEART = ("M64,114 C30,94 12,72 12,47 C12,29 25,16 42,16 C52,16 59,21 64,29 C69,21 76,16 86,16 "
         "C103,16 116,29 116,47 C116,72 98,94 64,114 Z")


def infinity_path(cx, cy, w, h):
    a, b = w / 4, h / 2
    return (f"M{cx},{cy} C{cx - a * 0.6},{cy - b * 1.25} {cx - 2 * a},{cy - b * 1.25} {cx - 2 * a},{cy} "
            f"C{cx - 2 * a},{cy + b * 1.25} {cx - a * 0.6},{cy + b * 1.25} {cx},{cy} "
            f"C{cx + a * 0.6},{cy - b * 1.25} {cx + 2 * a},{cy - b * 1.25} {cx + 2 * a},{cy} "
            f"C{cx + 2 * a},{cy + b * 1.25} {cx + a * 0.6},{cy + b * 1.25} {cx},{cy} Z")


def coin():
    i = Icon("coin")
    i.ink(circ(64, 64, 52))
    i.fill(i.grad(GOLD), circ(64, 64, 52))
    i.add(el("circle", cx=64, cy=64, r=38, fill=i.grad([(0, "#F0A52A"), (1, "#FFD95A")], 26, 102),
             stroke=GOLD_DARK, stroke_width=4))
    i.add(el("polygon", points=pts(star_points(64, 66, 25, 11.5)), fill=i.grad([(0, "#FFF8D0"), (1, "#FFD545")], 40, 90),
             stroke=GOLD_DARK, stroke_width=4, stroke_linejoin="round"))
    i.shine(arc(64, 64, 45, 195, 250), 7, 0.75)
    i.add(el("path", d=arc(64, 64, 46, 25, 155), fill="none", stroke="#D9861A", stroke_width=5, stroke_linecap="round",
             stroke_opacity=0.6))
    i.save()


def star():
    i = Icon("star")
    s = star_points(64, 68, 56, 27)
    i.ink(P("polygon", points=pts(s)))
    i.fill(i.grad(GOLD), P("polygon", points=pts(s)), round_corners=1)
    i.add(el("polygon", points=pts(star_points(64, 68, 34, 16)), fill="#FFF6C0", fill_opacity=0.45))
    i.shine("M36,52 L47,51", 7, 0.85)
    i.save()


def star_empty():
    # The unfilled star of a rating: the same outline over a dusky cream, so it reads as a place for a star.
    i = Icon("star-empty")
    s = star_points(64, 68, 56, 27)
    i.ink(P("polygon", points=pts(s)))
    i.fill(i.grad([(0, "#E9DCC4"), (1, "#BFAF96")], 12, 120), P("polygon", points=pts(s)), round_corners=1)
    i.add(el("polygon", points=pts(star_points(64, 72, 30, 14)), fill="#A8967E", fill_opacity=0.5))
    i.save()


def minus():
    i = Icon("minus")
    d = "M28,64 H100"
    i.add(el("path", d=d, stroke=INK, stroke_width=26 + OUTLINE, stroke_linecap="round"))
    i.add(el("path", d=d, stroke=i.grad(WHITE, 50, 78), stroke_width=26, stroke_linecap="round"))
    i.save()


def heart(name="heart"):
    i = Icon(name)
    i.ink(path(HEART))
    i.fill(i.grad(RED, 16, 114), path(HEART))
    i.add(el("path", d="M30,76 C44,92 54,100 64,106", fill="none", stroke="#B8283C", stroke_width=6,
             stroke_linecap="round", stroke_opacity=0.45))
    if name == "heart":
        i.add(el("ellipse", cx=38, cy=42, rx=12, ry=7.5, transform="rotate(-35 38 42)", fill="#FFFFFF",
                 fill_opacity=0.75))
        i.add(el("circle", cx=53, cy=30, r=4, fill="#FFFFFF", fill_opacity=0.75))
    else:
        i.shine("M26,40 C28,32 34,27 41,27", 6, 0.75)
        i.line(infinity_path(64, 60, 62, 26), 9, "#FFFFFF", outline=False)
        i.add(el("path", d=infinity_path(64, 60, 62, 26), fill="none", stroke=INK, stroke_width=17,
                 stroke_linejoin="round"))
        i.add(el("path", d=infinity_path(64, 60, 62, 26), fill="none", stroke="#FFFFFF", stroke_width=8,
                 stroke_linejoin="round"))
    i.save()


def key():
    i = Icon("key")
    g = '<g transform="rotate(45 64 64)">'
    bow = path(ring_path(34, 64, 22) + " " + ring_path(34, 64, 8.5), fill_rule="evenodd")
    parts = [rect(50, 57, 66, 14, 5), rect(99, 64, 13, 24, 4), rect(81, 64, 11, 18, 4), bow]
    i.add(g)
    i.ink(*parts)
    paint = i.grad(GOLD, 40, 90)
    i.fill(paint, *parts)
    i.shine("M20,56 A16,16 0 0 1 32,47", 5, 0.8)
    i.shine("M58,61 H100", 4, 0.6)
    i.add("</g>")
    i.save()


def gear():
    i = Icon("gear")
    p = []
    for t in range(8):
        a = t * 45
        p += [polar(64, 64, 40, a - 17), polar(64, 64, 52, a - 10), polar(64, 64, 52, a + 10), polar(64, 64, 40, a + 17)]
    d = "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in p) + " Z " + ring_path(64, 64, 16)
    shape = path(d, fill_rule="evenodd")
    i.ink(shape)
    i.fill(i.grad(WHITE), shape, round_corners=3)
    i.add(el("path", d=ring_path(64, 64, 16), fill="none", stroke="#C9D3E6", stroke_width=4))
    i.shine(arc(64, 64, 32, 200, 245), 6, 0.9)
    i.save()


def pause():
    i = Icon("pause")
    bars = [rect(30, 22, 26, 84, 10), rect(72, 22, 26, 84, 10)]
    i.ink(*bars)
    i.fill(i.grad(WHITE, 22, 106), *bars)
    i.save()


def reload():
    i = Icon("reload")
    cx, cy, r = 64, 66, 36
    a0, a1 = 30, 292
    i.line(arc(cx, cy, r, a0, a1), 18, "#FFFFFF", outline=True)
    ex, ey = polar(cx, cy, r, a1)
    t = math.radians(a1)
    tx, ty = -math.sin(t), math.cos(t)
    nx, ny = math.cos(t), math.sin(t)
    head = [(ex + nx * 21, ey + ny * 21), (ex + tx * 24, ey + ty * 24), (ex - nx * 21, ey - ny * 21)]
    tri = P("polygon", points=pts(head))
    i.ink(tri)
    i.add(el("path", d=arc(cx, cy, r, a0, a1), fill="none", stroke=i.grad(WHITE, 26, 106), stroke_width=18,
             stroke_linecap="round"))
    i.fill("#FFFFFF", tri, round_corners=4)
    i.save()


def close():
    i = Icon("close")
    d = "M34,34 L94,94 M94,34 L34,94"
    i.add(el("path", d=d, stroke=INK, stroke_width=24 + OUTLINE, stroke_linecap="round"))
    i.add(el("path", d=d, stroke=i.grad(WHITE, 24, 104), stroke_width=24, stroke_linecap="round"))
    i.save()


def play():
    i = Icon("play")
    tri = P("polygon", points="42,24 104,64 42,104")
    i.ink(tri)
    i.fill(i.grad(WHITE, 24, 104), tri, round_corners=8)
    i.save()


def video_ad():
    i = Icon("video-ad")
    body = rect(12, 26, 104, 78, 20)
    i.ink(body)
    i.fill(i.grad(WHITE, 26, 104), body)
    i.add(el("polygon", points="52,46 84,65 52,84", fill=INK, stroke=INK, stroke_width=8, stroke_linejoin="round"))
    i.shine("M26,40 H50", 6, 0.9)
    i.save()


def plus(name="plus"):
    i = Icon(name)
    d = "M64,28 V100 M28,64 H100"
    if name == "plus-green":
        box = rect(10, 10, 108, 108, 28)
        i.ink(box)
        i.fill("#2B8A3A", box)
        i.fill(i.grad(GREEN[:2] + [(1, "#45C04A")], 10, 104), rect(11, 11, 106, 95, 27))
        i.shine("M30,24 H60", 7, 0.6)
        d = "M64,36 V92 M36,64 H92"
        i.add(el("path", d=d, stroke=INK, stroke_width=20 + 10, stroke_linecap="round"))
        i.add(el("path", d=d, stroke="#FFFFFF", stroke_width=20, stroke_linecap="round"))
    else:
        i.add(el("path", d=d, stroke=INK, stroke_width=26 + OUTLINE, stroke_linecap="round"))
        i.add(el("path", d=d, stroke=i.grad(WHITE, 28, 100), stroke_width=26, stroke_linecap="round"))
    i.save()


def check(name="check", paint=WHITE):
    i = Icon(name)
    d = "M28,66 L52,90 L100,38"
    i.add(el("path", d=d, fill="none", stroke=INK, stroke_width=24 + OUTLINE, stroke_linecap="round",
             stroke_linejoin="round"))
    i.add(el("path", d=d, fill="none", stroke=i.grad(paint, 38, 92), stroke_width=24, stroke_linecap="round",
             stroke_linejoin="round"))
    i.save()


def lock():
    i = Icon("lock")
    shackle = "M40,62 V44 A24,24 0 0 1 88,44 V62"
    i.line(shackle, 13, i.grad(STEEL, 20, 64), cap="butt")
    body = rect(22, 56, 84, 60, 16)
    i.ink(body)
    i.fill(i.grad(GOLD, 56, 116), body)
    i.add(el("path", d="M64,76 V92", stroke="#7A4A2B", stroke_width=9, stroke_linecap="round"))
    i.add(el("circle", cx=64, cy=77, r=9, fill="#7A4A2B"))
    i.shine("M34,68 H56", 6, 0.8)
    i.save()


def shop_bag():
    i = Icon("shop-bag")
    handle = "M44,52 V40 A20,20 0 0 1 84,40 V52"
    i.line(handle, 9, "#8F3B2B")
    body = path("M24,46 H104 L110,106 Q111,116 100,116 H28 Q17,116 18,106 Z")
    i.ink(body)
    i.fill(i.grad([(0, "#FF9A66"), (0.5, "#FF6A48"), (1, "#D9413A")], 46, 116), body, round_corners=2)
    i.add(el("rect", x=23, y=46, width=82, height=16, fill="#FFB286", fill_opacity=0.7))
    i.add(el("circle", cx=44, cy=54, r=4.5, fill=INK))
    i.add(el("circle", cx=84, cy=54, r=4.5, fill=INK))
    i.add(el("polygon", points=pts(star_points(64, 88, 16, 7.5)), fill="#FFD545", stroke=GOLD_DARK, stroke_width=3,
             stroke_linejoin="round"))
    i.save()


def trophy():
    i = Icon("trophy")
    ears = "M34,32 C12,30 12,64 38,64 M94,32 C116,30 116,64 90,64"
    i.line(ears, 9, "#F5B02E")
    cup = path("M28,18 H100 V44 C100,70 84,84 64,84 C44,84 28,70 28,44 Z")
    stem = rect(55, 80, 18, 18, 3)
    base = rect(34, 94, 60, 22, 7)
    i.ink(cup, stem, base)
    i.fill(i.grad(GOLD, 18, 84), cup)
    i.fill(GOLD_DARK, stem)
    i.fill(i.grad(WOOD, 94, 116), base)
    i.add(el("rect", x=46, y=101, width=36, height=7, rx=3.5, fill="#FFE08A", fill_opacity=0.9))
    i.add(el("polygon", points=pts(star_points(64, 48, 16, 7.5)), fill="#FFF6C8", stroke=GOLD_DARK, stroke_width=3,
             stroke_linejoin="round"))
    i.shine("M38,28 V46", 6, 0.8)
    i.save()


def gift():
    i = Icon("gift")
    loops = [P("ellipse", cx=46, cy=32, rx=18, ry=11, transform="rotate(25 46 32)"),
             P("ellipse", cx=82, cy=32, rx=18, ry=11, transform="rotate(-25 82 32)")]
    box = rect(20, 56, 88, 58, 9)
    lid = rect(12, 40, 104, 24, 9)
    i.ink(*loops, box, lid)
    i.fill(i.grad(GOLD, 20, 44), *loops)
    i.add(el("ellipse", cx=46, cy=32, rx=7, ry=4, transform="rotate(25 46 32)", fill="#C9821A"))
    i.add(el("ellipse", cx=82, cy=32, rx=7, ry=4, transform="rotate(-25 82 32)", fill="#C9821A"))
    i.fill(i.grad(RED, 56, 114), box)
    i.fill(i.grad([(0, "#FF9D9A"), (1, "#F2485A")], 40, 64), lid)
    i.add(el("rect", x=20, y=64, width=88, height=6, fill="#A8263A", fill_opacity=0.5))
    i.add(el("rect", x=55, y=40, width=18, height=74, fill=i.grad(GOLD, 40, 114)))
    i.add(el("circle", cx=64, cy=40, r=9, fill="#FFD545", stroke=INK, stroke_width=4))
    i.shine("M24,47 H44", 5, 0.8)
    i.save()


def stopwatch(name="stopwatch"):
    """The clock; "stopwatch-alarm" is its last-seconds look: red, with ringing marks beside the crown."""
    alarm = name == "stopwatch-alarm"
    i = Icon(name)
    parts = [rect(52, 10, 24, 14, 5), rect(58, 20, 12, 10), rect(92, 26, 14, 12, 4, transform="rotate(45 99 32)"),
             circ(64, 72, 46)]
    if alarm:
        for d in ("M18,30 L8,22", "M14,46 L3,44", "M110,30 L120,22", "M114,46 L125,44"):
            i.line(d, 6, "#FFE066", outline=True)
    i.ink(*parts)
    crown = [(0, "#FF9A8A"), (1, "#D42F45")] if alarm else [(0, "#FFD27A"), (1, "#F08A1E")]
    body = RED if alarm else [(0, "#FFCB5A"), (0.6, "#FF9A2E"), (1, "#E0761A")]
    i.fill(i.grad(crown, 10, 38), *parts[:3])
    i.fill(i.grad(body, 26, 118), parts[3])
    i.add(el("circle", cx=64, cy=72, r=34, fill="#FFFDF4", stroke="#B8283C" if alarm else "#D2711A", stroke_width=3))
    for t in range(12):
        a = t * 30 - 90
        x0, y0 = polar(64, 72, 28, a)
        x1, y1 = polar(64, 72, 24 if t % 3 else 21, a)
        i.add(el("line", x1=x0, y1=y0, x2=x1, y2=y1, stroke="#C9B89A", stroke_width=3, stroke_linecap="round"))
    i.add(el("path", d="M64,72 L64,50 M64,72 L79,80", stroke=INK, stroke_width=6, stroke_linecap="round",
             fill="none"))
    i.add(el("circle", cx=64, cy=72, r=5, fill="#EE4752", stroke=INK, stroke_width=2))
    i.shine(arc(64, 72, 40, 200, 250), 5, 0.7)
    i.save()


def snowflake():
    i = Icon("snowflake")
    d = ""
    for t in range(6):
        a = t * 60 - 90
        x, y = polar(64, 64, 50, a)
        d += f"M64,64 L{fmt(x)},{fmt(y)} "
        bx, by = polar(64, 64, 30, a)
        for s in (-1, 1):
            ex, ey = polar(bx, by, 15, a + s * 50)
            d += f"M{fmt(bx)},{fmt(by)} L{fmt(ex)},{fmt(ey)} "
    i.add(el("path", d=d, fill="none", stroke=INK, stroke_width=10 + 12, stroke_linecap="round",
             stroke_linejoin="round"))
    i.add(el("path", d=d, fill="none", stroke=i.grad([(0, "#FFFFFF"), (0.6, "#E8F6FF"), (1, "#A8DCFA")], 14, 114),
             stroke_width=10, stroke_linecap="round", stroke_linejoin="round"))
    i.add(el("polygon", points=pts([polar(64, 64, 11, a) for a in range(-90, 270, 60)]), fill="#BFE6FF",
             stroke="#BFE6FF", stroke_width=3, stroke_linejoin="round"))
    i.save()


def hammer():
    i = Icon("hammer")
    i.add('<g transform="rotate(38 64 66) translate(0 4) scale(0.92) translate(5 5)">')
    handle = rect(56, 44, 16, 76, 7)
    head = rect(24, 12, 80, 38, 9)
    i.ink(handle, head)
    i.fill(i.grad(WOOD, 0, 0, 56, 72), handle)
    i.add(el("rect", x=58, y=98, width=12, height=18, rx=5, fill="#7A4A2B"))
    i.fill(i.grad(STEEL, 12, 50), head)
    i.add(el("rect", x=24, y=12, width=14, height=38, rx=6, fill="#8D98AE", fill_opacity=0.8))
    i.add(el("rect", x=90, y=12, width=14, height=38, rx=6, fill="#8D98AE", fill_opacity=0.8))
    i.shine("M44,21 H84", 6, 0.9)
    i.add("</g>")
    i.save()


def magnet():
    i = Icon("magnet")
    u = "M36,18 V62 A28,28 0 0 0 92,62 V18"
    i.add(el("path", d="M36,12 V62 A28,28 0 0 0 92,62 V12", fill="none", stroke=INK, stroke_width=26 + OUTLINE,
             stroke_linejoin="round"))
    i.add(el("path", d=u, fill="none", stroke=i.grad(RED, 20, 104, 0, 0), stroke_width=26))
    i.add(el("path", d="M36,18 V38 M92,18 V38", fill="none", stroke=i.grad(STEEL, 18, 40), stroke_width=26))
    i.add(el("path", d="M23,40 H49 M79,40 H105", stroke=INK, stroke_width=4))
    i.shine("M30,48 V64", 5, 0.7)
    i.shine("M30,20 V32", 5, 0.9)
    i.save()


def scissors():
    i = Icon("scissors")
    blade_l = path("M54,86 L58,62 Q70,36 96,12 Q88,44 72,70 Z")
    blade_r = path("M74,86 L70,62 Q58,36 32,12 Q40,44 56,70 Z")
    i.ink(blade_l, blade_r)
    i.add(el("path", d=ring_path(44, 98, 14), fill="none", stroke=INK, stroke_width=10 + OUTLINE))
    i.add(el("path", d=ring_path(84, 98, 14), fill="none", stroke=INK, stroke_width=10 + OUTLINE))
    st = i.grad(STEEL, 12, 86)
    i.fill(st, blade_r, blade_l)
    i.add(el("path", d="M88,22 Q78,42 68,60", fill="none", stroke="#FFFFFF", stroke_width=3.5, stroke_linecap="round",
             stroke_opacity=0.9))
    red = i.grad(RED, 82, 114)
    i.add(el("path", d=ring_path(44, 98, 14), fill="none", stroke=red, stroke_width=10))
    i.add(el("path", d=ring_path(84, 98, 14), fill="none", stroke=red, stroke_width=10))
    i.add(el("circle", cx=64, cy=72, r=5.5, fill="#5B6478", stroke=INK, stroke_width=2.5))
    i.save()


def hourglass():
    i = Icon("hourglass")
    glass = path("M36,24 C36,50 58,54 58,64 C58,74 36,78 36,104 H92 C92,78 70,74 70,64 C70,54 92,50 92,24 Z")
    plates = [rect(24, 10, 80, 16, 7), rect(24, 102, 80, 16, 7)]
    i.ink(glass, *plates)
    i.fill("#E6F6FF", glass)
    i.add(el("path", d="M44,34 C48,48 60,52 63,60 C66,52 80,48 84,34 Z", fill="#FFC83A"))
    i.add(el("path", d="M40,102 C42,88 56,84 64,82 C72,84 86,88 88,102 Z", fill=i.grad(GOLD, 82, 102)))
    i.add(el("path", d="M64,62 V84", stroke="#FFC83A", stroke_width=3.5, stroke_linecap="round"))
    i.shine("M44,30 C44,42 50,48 54,52", 4.5, 0.95)
    i.fill(i.grad(WOOD, 10, 26), plates[0])
    i.fill(i.grad(WOOD, 102, 118), plates[1])
    i.add(el("rect", x=32, y=13, width=40, height=4, rx=2, fill="#FFFFFF", fill_opacity=0.4))
    i.save()


def clipboard():
    i = Icon("clipboard")
    board = rect(20, 18, 88, 100, 14)
    clip = rect(42, 8, 44, 22, 8)
    i.ink(board, clip)
    i.fill(i.grad(WOOD, 18, 118), board)
    i.add(el("rect", x=31, y=30, width=66, height=78, rx=7, fill="#FFFCF2"))
    i.fill(i.grad(STEEL, 8, 30), clip)
    i.add(el("rect", x=54, y=12, width=20, height=6, rx=3, fill="#5B6478"))
    for row, y in enumerate((50, 72, 94)):
        c = "#3FB843" if row < 2 else "#C9C2D6"
        i.add(el("path", d=f"M38,{y} L43,{y + 5} L51,{y - 5}", fill="none", stroke=c, stroke_width=5,
                 stroke_linecap="round", stroke_linejoin="round"))
        i.add(el("path", d=f"M58,{y} H88", stroke="#C9C2D6", stroke_width=5, stroke_linecap="round"))
    i.save()


def mountain():
    i = Icon("mountain")
    hill = path("M8,110 L48,36 Q52,29 56,36 L74,66 L84,50 Q88,44 92,50 L120,110 Z")
    i.ink(hill)
    i.fill(i.grad([(0, "#A9BCE4"), (0.6, "#7187BE"), (1, "#55679A")], 30, 110), hill)
    i.add(el("path", d="M56,36 L74,66 L84,50 L120,110 H76 Z", fill="#4A5A8C", fill_opacity=0.45))
    i.add(el("path", d="M37,56 L48,36 Q52,29 56,36 L67,55 L60,51 L53,58 L46,51 Z", fill="#FFFFFF",
             stroke="#FFFFFF", stroke_width=2, stroke_linejoin="round"))
    i.add(el("path", d="M80,56 L84,50 Q88,44 92,50 L97,59 L90,56 L86,61 Z", fill="#FFFFFF"))
    i.line("M52,31 V10", 4, "#7A4A2B", outline=False)
    i.add(el("path", d="M53,10 L70,15 L53,21 Z", fill="#EE4752", stroke=INK, stroke_width=3, stroke_linejoin="round"))
    i.save()


def island_flag():
    i = Icon("island-flag")
    sand = path("M12,96 C12,80 36,70 64,70 C92,70 116,80 116,96 C116,108 94,114 64,114 C34,114 12,108 12,96 Z")
    i.line("M62,78 V16", 6, "#7A4A2B")
    flag = path("M65,16 L104,29 L65,44 Z")
    i.ink(sand, flag)
    i.fill(i.grad([(0, "#FFE6A6"), (0.5, "#F6C56A"), (1, "#D99A45")], 70, 114), sand)
    i.add(el("path", d="M16,92 C30,80 46,76 64,76 C82,76 98,80 112,92 C98,86 82,84 64,84 C46,84 30,86 16,92 Z",
             fill="#5CCB6A"))
    i.fill(i.grad(RED, 16, 44), flag, round_corners=3)
    i.add(el("path", d="M62,76 V16", stroke="#A86B36", stroke_width=6, stroke_linecap="round"))
    i.shine("M30,100 H46", 4, 0.6)
    i.save()


def infinity():
    i = Icon("infinity")
    d = infinity_path(64, 64, 96, 40)
    i.add(el("path", d=d, fill="none", stroke=INK, stroke_width=18 + OUTLINE, stroke_linejoin="round"))
    i.add(el("path", d=d, fill="none", stroke=i.grad(WHITE, 34, 94), stroke_width=18, stroke_linejoin="round"))
    i.save()


def crown():
    i = Icon("crown")
    top = P("polygon", points="20,96 14,42 42,66 64,26 86,66 114,42 108,96")
    balls = [circ(14, 40, 8), circ(64, 24, 8), circ(114, 40, 8)]
    band = rect(18, 88, 92, 24, 8)
    i.ink(top, *balls, band)
    i.fill(i.grad(GOLD, 26, 96), top, round_corners=4)
    i.fill("#FFD545", *balls)
    i.fill(i.grad([(0, "#FFC83A"), (1, "#D98A1A")], 88, 112), band)
    i.add(el("circle", cx=64, cy=100, r=7, fill="#EE4752", stroke=INK, stroke_width=3))
    i.add(el("circle", cx=38, cy=100, r=5, fill="#3C9BF2", stroke=INK, stroke_width=3))
    i.add(el("circle", cx=90, cy=100, r=5, fill="#3C9BF2", stroke=INK, stroke_width=3))
    i.shine("M26,58 L28,80", 5, 0.8)
    i.save()


def ticket():
    i = Icon("ticket")
    i.add('<g transform="rotate(-14 64 64)">')
    d = ("M20,30 H108 Q114,30 114,36 V52 A12,12 0 0 0 114,76 V92 Q114,98 108,98 H20 Q14,98 14,92 V76 "
         "A12,12 0 0 0 14,52 V36 Q14,30 20,30 Z")
    i.ink(path(d))
    i.fill(i.grad(PURPLE, 30, 98), path(d))
    i.add(el("path", d="M84,38 V90", stroke="#FFFFFF", stroke_width=4, stroke_dasharray=None, stroke_opacity=0.0))
    for y in range(38, 92, 10):
        i.add(el("rect", x=82, y=y, width=4, height=6, rx=2, fill="#E0CCFF"))
    i.add(el("polygon", points=pts(star_points(50, 65, 20, 9)), fill="#FFD545", stroke=INK, stroke_width=4,
             stroke_linejoin="round"))
    i.shine("M24,40 H62", 5, 0.6)
    i.add("</g>")
    i.save()


def music():
    i = Icon("music")
    heads = [P("ellipse", cx=38, cy=96, rx=17, ry=13, transform="rotate(-20 38 96)"),
             P("ellipse", cx=92, cy=84, rx=17, ry=13, transform="rotate(-20 92 84)")]
    beam = path("M46,94 V34 L104,20 V82 L96,82 V40 L54,50 V94 Z")
    i.ink(beam, *heads)
    w = i.grad(WHITE, 20, 110)
    i.fill(w, beam, *heads)
    i.shine("M28,90 C30,86 34,84 38,84", 4, 0.9)
    i.save()


def speaker(name="speaker"):
    i = Icon(name)
    cone = path("M18,50 H38 L66,26 V102 L38,78 H18 Z")
    i.ink(cone)
    i.fill(i.grad(WHITE, 26, 102), cone, round_corners=6)
    if name == "speaker":
        i.line(arc(68, 64, 18, -45, 45), 9, "#FFFFFF")
        i.line(arc(68, 64, 36, -45, 45), 9, "#FFFFFF")
    else:
        d = "M82,48 L110,76 M110,48 L82,76"
        i.add(el("path", d=d, stroke=INK, stroke_width=12 + OUTLINE, stroke_linecap="round"))
        i.add(el("path", d=d, stroke="#EE4752", stroke_width=12, stroke_linecap="round"))
    i.save()


def vibration():
    i = Icon("vibration")
    body = rect(40, 14, 48, 100, 13)
    i.ink(body)
    i.fill(i.grad(WHITE, 14, 114), body)
    i.add(el("rect", x=47, y=24, width=34, height=70, rx=5, fill=i.grad(BLUE, 24, 94)))
    i.add(el("circle", cx=64, cy=104, r=4, fill="#9AA6BE"))
    i.shine("M52,30 V48", 4, 0.7)
    for s in (-1, 1):
        x = 64 + s * 40
        d = f"M{x},36 L{x - s * 8},48 L{x},60 L{x - s * 8},72 L{x},84 L{x - s * 8},92"
        i.line(d, 6, "#FFFFFF")
    i.save()


def globe():
    i = Icon("globe")
    i.ink(circ(64, 64, 50))
    i.fill(i.grad(BLUE, 14, 114), circ(64, 64, 50))
    i.add(el("path", d="M40,34 C50,30 58,38 54,46 C50,54 38,50 34,58 C30,64 22,58 22,52 C24,44 30,38 40,34 Z",
             fill="#5CCB6A"))
    i.add(el("path", d="M78,62 C88,58 100,64 98,76 C96,88 86,96 78,92 C72,88 76,80 72,74 C70,68 72,64 78,62 Z",
             fill="#5CCB6A"))
    lines = ("M64,14 C40,30 40,98 64,114 M64,14 C88,30 88,98 64,114 M64,14 V114 M14,64 H114 "
             "M22,38 C46,46 82,46 106,38 M22,90 C46,82 82,82 106,90")
    i.add(el("path", d=lines, fill="none", stroke="#FFFFFF", stroke_width=4, stroke_opacity=0.8,
             stroke_linecap="round"))
    i.shine(arc(64, 64, 40, 200, 245), 6, 0.8)
    i.save()


def mail():
    i = Icon("mail")
    env = rect(12, 28, 104, 74, 12)
    i.ink(env)
    i.fill(i.grad([(0, "#FFFFFF"), (1, "#FFEFD0")], 28, 102), env)
    i.add(el("path", d="M14,96 L52,64 M114,96 L76,64", stroke="#E2C89A", stroke_width=5, stroke_linecap="round"))
    i.add(el("path", d="M18,36 L64,72 L110,36", fill="#FFF4DC", stroke=INK, stroke_width=6, stroke_linejoin="round",
             stroke_linecap="round"))
    i.add(el("path", d=HEART, transform="translate(52 58) scale(0.19)", fill="#EE4752", stroke=INK, stroke_width=18))
    i.save()


def profile():
    i = Icon("profile")
    head = circ(64, 42, 24)
    body = path("M18,114 C18,86 40,72 64,72 C88,72 110,86 110,114 Z")
    i.ink(head, body)
    w = i.grad(WHITE, 18, 114)
    i.fill(i.grad(WHITE, 20, 80), body)
    i.fill(w, head)
    i.shine(arc(64, 42, 16, 200, 250), 5, 0.9)
    i.save()


def no_ads():
    i = Icon("no-ads")
    body = rect(30, 42, 68, 48, 13)
    i.ink(body)
    i.fill(i.grad(PURPLE, 42, 90), body)
    i.add(el("polygon", points="56,55 75,66 56,77", fill="#FFFFFF", stroke="#FFFFFF", stroke_width=6,
             stroke_linejoin="round"))
    d = ring_path(64, 64, 48) + " M30,30 L98,98"
    i.add(el("path", d=d, fill="none", stroke=INK, stroke_width=12 + OUTLINE, stroke_linecap="round"))
    i.add(el("path", d=d, fill="none", stroke=i.grad(RED, 16, 112), stroke_width=12, stroke_linecap="round"))
    i.save()


def arrow(name, flip, turn=0):
    i = Icon(name)
    shape = P("polygon", points="18,64 62,22 62,46 108,46 108,82 62,82 62,106")
    transforms = ([f"rotate({turn} 64 64)"] if turn else []) + (["translate(128 0) scale(-1 1)"] if flip else [])
    if transforms:
        i.add(f'<g transform="{" ".join(transforms)}">')
    i.ink(shape)
    i.fill(i.grad(WHITE, 22, 106), shape, round_corners=8)
    if transforms:
        i.add("</g>")
    i.save()


def broken_heart():
    """A heart split down the middle, its halves tipped apart: a heart about to be spent."""
    i = Icon("broken-heart")
    halves = [("M62,30 L56,46 L66,62 L54,76 L62,92 L60,106 C38,90 12,72 12,46 C12,28 26,16 42,16 "
               "C51,16 58,21 62,30 Z", "rotate(-8 40 60)"),
              ("M68,30 C72,21 79,16 88,16 C104,16 118,28 118,46 C118,72 92,90 70,106 L72,92 L64,76 L76,62 "
               "L66,46 Z", "rotate(8 90 60)")]
    for d, t in halves:
        i.ink(path(d, transform=t))
    for d, t in halves:
        i.fill(i.grad(RED, 16, 114), path(d, transform=t))
    i.add(el("ellipse", cx=34, cy=40, rx=10, ry=6.5, transform="rotate(-43 34 40)", fill="#FFFFFF",
             fill_opacity=0.75))
    i.save()


def flame():
    """The mark of a hard level."""
    i = Icon("flame")
    outer = path("M64,118 C36,118 20,100 20,78 C20,56 36,44 42,24 C50,36 52,46 50,56 C58,48 64,32 62,10 "
                 "C86,26 108,52 108,78 C108,100 92,118 64,118 Z")
    inner = path("M64,110 C50,110 42,100 42,88 C42,76 52,70 56,58 C62,68 64,74 62,82 C68,78 72,72 74,64 "
                 "C82,72 86,80 86,90 C86,102 78,110 64,110 Z")
    i.ink(outer)
    i.fill(i.grad([(0, "#FFB24A"), (0.5, "#FF6A2E"), (1, "#D42F45")], 10, 118), outer)
    i.fill(i.grad([(0, "#FFF6B0"), (1, "#FFC83A")], 58, 110), inner)
    i.shine("M34,72 C34,62 38,56 42,50", 5, 0.6)
    i.save()


def info():
    i = Icon("info")
    dot = circ(64, 28, 14)
    stem = rect(52, 50, 24, 62, 10)
    i.ink(dot, stem)
    i.fill(i.grad(WHITE, 14, 112), dot, stem)
    i.save()


def hand():
    """The tutorial's pointing hand: the fingertip is the icon's top-left quarter point, where it touches."""
    i = Icon("hand")
    finger = rect(30, 10, 24, 62, 12)
    palm = path("M28,60 C28,52 34,48 40,48 L92,48 C104,48 112,56 112,68 L112,86 C112,104 98,118 80,118 "
                "L60,118 C42,118 28,104 28,88 Z")
    knuckles = [rect(54, 40, 20, 30, 10), rect(72, 44, 20, 28, 10), rect(90, 50, 20, 26, 10)]
    cuff = rect(50, 108, 54, 16, 6)
    i.ink(finger, palm, *knuckles, cuff)
    skin = i.grad([(0, "#FFE3C4"), (0.6, "#FFC996"), (1, "#E89B68")], 10, 118)
    i.fill(skin, palm, *knuckles, finger)
    i.fill(i.grad(BLUE, 108, 124), cuff)
    for x in (72, 90):
        i.add(el("path", d=f"M{x},52 L{x},66", fill="none", stroke="#D98A5A", stroke_width=3,
                 stroke_linecap="round"))
    i.shine("M38,18 L38,44", 5, 0.8)
    i.save()


# --- Quest task kinds: one picture each, and the daily and weekly point marks ---------------------------------

ORANGE = [(0, "#FFCB5A"), (0.6, "#FF9A2E"), (1, "#E0761A")]
SKIN = [(0, "#9AF07E"), (0.5, "#48C24C"), (1, "#2B8A3A")]


def vorn_head(i, cx, cy, r, paint):
    """A Vorn's round head with its two eyes, looking up and right."""
    i.ink(circ(cx, cy, r))
    i.fill(paint, circ(cx, cy, r))
    for dx in (-0.36, 0.36):
        ex, ey = cx + dx * r, cy - 0.12 * r
        i.add(el("circle", cx=ex, cy=ey, r=r * 0.3, fill="#FFFFFF", stroke=INK, stroke_width=3.5))
        i.add(el("circle", cx=ex + r * 0.08, cy=ey - r * 0.05, r=r * 0.14, fill=INK))
    i.add(el("path", d=f"M{fmt(cx - r * 0.28)},{fmt(cy + r * 0.38)} Q{fmt(cx)},{fmt(cy + r * 0.6)} "
             f"{fmt(cx + r * 0.28)},{fmt(cy + r * 0.38)}", fill="none", stroke=INK, stroke_width=4,
             stroke_linecap="round"))
    i.shine(arc(cx, cy, r * 0.78, 200, 245), 5, 0.8)


def task_use_power_up():
    # A magic wand: a striped stick with a gold star at its tip and sparks around it.
    i = Icon("task-use-power-up")
    i.line("M24,108 L74,58", 16, "#5A30A8")
    i.add(el("path", d="M30,102 L40,92 M48,84 L58,74", stroke="#FFFFFF", stroke_width=9, stroke_linecap="round"))
    s = star_points(84, 44, 32, 15, rot=-80)
    i.ink(P("polygon", points=pts(s)))
    i.fill(i.grad(GOLD, 12, 76), P("polygon", points=pts(s)), round_corners=1)
    for x, y, r in ((112, 80, 6), (50, 22, 5), (116, 18, 4)):
        i.add(el("polygon", points=pts(star_points(x, y, r * 1.8, r * 0.6, 4, 0)), fill="#FFF2A8", stroke=INK,
                 stroke_width=2.5, stroke_linejoin="round"))
    i.shine("M72,36 L78,32", 5, 0.9)
    i.save()


def task_use_booster():
    # A small rocket taking off, flame under it.
    i = Icon("task-use-booster")
    flame = path("M52,92 C50,108 58,118 64,124 C70,118 78,108 76,92 Z")
    body = path("M64,8 C84,24 90,50 86,88 H42 C38,50 44,24 64,8 Z")
    fins = [path("M42,66 L24,90 L42,90 Z"), path("M86,66 L104,90 L86,90 Z")]
    i.ink(flame, body, *fins)
    i.fill(i.grad([(0, "#FFF08A"), (1, "#FF7A2E")], 92, 124), flame)
    i.fill(i.grad(RED, 60, 92), *fins)
    i.fill(i.grad(WHITE, 8, 88), body)
    i.add(el("circle", cx=64, cy=48, r=12, fill=i.grad(BLUE, 36, 60), stroke=INK, stroke_width=4))
    i.add(el("path", d="M50,24 C56,16 60,14 64,12", fill="none", stroke="#EE4752", stroke_width=7,
             stroke_linecap="round"))
    i.shine("M50,40 C49,52 49,64 50,76", 5, 0.8)
    i.save()


def task_beat_level():
    # The winner's flag on its pole.
    i = Icon("task-beat-level")
    pole = rect(28, 10, 12, 108, 6)
    cloth = path("M40,16 C60,8 76,26 106,18 L98,46 L108,72 C80,80 62,62 40,70 Z")
    base = P("ellipse", cx=34, cy=114, rx=24, ry=8)
    i.ink(pole, cloth, base)
    i.fill(i.grad(WOOD, 10, 118), pole)
    i.fill(i.grad(SKIN, 12, 76), cloth)
    i.fill("#7A4A2B", base)
    i.add(el("polygon", points=pts(star_points(70, 42, 13, 6)), fill="#FFF6C0", stroke=INK, stroke_width=3,
             stroke_linejoin="round"))
    i.shine("M46,24 C56,20 62,22 70,24", 5, 0.8)
    i.save()


def task_beat_level_left_time():
    # A clock beaten with time to spare: the face with a gold lightning bolt across it.
    i = Icon("task-beat-level-left-time")
    face = circ(58, 68, 46)
    i.ink(face)
    i.fill(i.grad(BLUE, 22, 114), face)
    i.add(el("circle", cx=58, cy=68, r=34, fill="#F4FBFF", stroke="#2266C4", stroke_width=3))
    i.add(el("path", d="M58,68 L58,46 M58,68 L40,76", stroke=INK, stroke_width=6, stroke_linecap="round",
             fill="none"))
    bolt = P("polygon", points="98,6 70,58 88,58 76,104 116,44 96,44 110,6")
    i.ink(bolt)
    i.fill(i.grad(GOLD, 6, 104), bolt, round_corners=3)
    i.save()


def task_beat_level_difficulty():
    # A hot red pepper: the levels that burn.
    i = Icon("task-beat-level-difficulty")
    pepper = path("M44,34 C70,30 98,40 108,70 C116,96 104,120 90,118 C84,92 64,70 34,60 C24,56 26,36 44,34 Z")
    stem = path("M40,38 C34,26 38,14 50,8 L56,14 C48,18 46,26 50,34 Z")
    cap = P("ellipse", cx=44, cy=42, rx=14, ry=10, transform="rotate(-20 44 42)")
    i.ink(pepper, stem, cap)
    i.fill(i.grad(RED, 30, 118), pepper)
    i.fill(i.grad(SKIN, 8, 40), stem, cap)
    i.shine("M58,44 C76,46 92,56 98,70", 6, 0.75)
    for x, y in ((86, 22), (104, 34), (114, 52)):
        i.add(el("path", d=f"M{x},{y} q4,-8 0,-14", fill="none", stroke="#FF9A2E", stroke_width=4.5,
                 stroke_linecap="round"))
    i.save()


def task_beat_level_first_try():
    # A target with an arrow in the middle.
    i = Icon("task-beat-level-first-try")
    i.ink(circ(56, 72, 46))
    for r, c in ((46, "#F2485A"), (34, "#FFFFFF"), (22, "#F2485A"), (10, "#FFFFFF")):
        i.add(el("circle", cx=56, cy=72, r=r, fill=c))
    i.add(el("circle", cx=56, cy=72, r=46, fill="none", stroke=INK, stroke_width=3))
    i.line("M58,70 L106,22", 7, "#8F5A31")
    i.add(el("polygon", points="100,14 120,8 114,28 106,22", fill="#48C24C", stroke=INK, stroke_width=4,
             stroke_linejoin="round"))
    i.add(el("polygon", points="54,74 66,60 70,70", fill=INK))
    i.save()


def task_reach_level():
    # Steps rising to a flag at the top.
    i = Icon("task-reach-level")
    steps = path("M10,118 V92 H40 V68 H70 V44 H100 V118 Z")
    pole = rect(84, 8, 8, 40, 4)
    flag = P("polygon", points="92,10 118,18 92,28")
    i.ink(steps, pole, flag)
    i.fill(i.grad(WOOD, 44, 118), steps)
    for y, x in ((92, 10), (68, 40), (44, 70)):
        i.add(el("rect", x=x + 2, y=y, width=28, height=6, fill="#F0C088", fill_opacity=0.8))
    i.fill("#7A4A2B", pole)
    i.fill(i.grad(RED, 10, 28), flag)
    i.save()


def task_collect_all_vorn():
    # Two Vorns side by side.
    i = Icon("task-collect-all-vorn")
    vorn_head(i, 44, 76, 30, i.grad(BLUE, 46, 106))
    vorn_head(i, 86, 56, 30, i.grad(SKIN, 26, 86))
    i.save()


def task_collect_color_vorn():
    # A painter's palette of Vorn colours.
    i = Icon("task-collect-color-vorn")
    board = path("M64,14 C100,14 120,36 118,62 C116,82 98,80 90,86 C82,92 92,112 70,114 C36,116 10,94 10,64 "
                 "C10,36 32,14 64,14 Z")
    i.ink(board)
    i.fill(i.grad([(0, "#F6D9A8"), (1, "#D8A066")], 14, 114), board)
    for x, y, c in ((40, 44, "#F2485A"), (66, 34, "#FFC83A"), (92, 46, "#48C24C"), (32, 74, "#3C9BF2"),
                    (52, 96, "#8E58EA")):
        i.add(el("circle", cx=x, cy=y, r=11, fill=c, stroke=INK, stroke_width=3.5))
    i.add(el("circle", cx=78, cy=82, r=10, fill="#FFF4DC", stroke=INK, stroke_width=3.5))
    i.save()


def task_collect_tail_vorn():
    # A Vorn led by its tail: a curving body from the tail ring at the start to the head at the end.
    i = Icon("task-collect-tail-vorn")
    body = "M22,104 C22,70 54,88 62,62 C68,42 86,40 96,44"
    i.line(body, 30, i.grad(SKIN, 30, 110))
    i.add(el("path", d=body, fill="none", stroke="#FFFFFF", stroke_width=6, stroke_linecap="round",
             stroke_opacity=0.35, transform="translate(-5 -5)"))
    i.add(el("circle", cx=22, cy=104, r=7, fill="#FFF4DC", stroke=INK, stroke_width=4))
    vorn_head(i, 98, 40, 22, i.grad(SKIN, 18, 62))
    i.line("M10,86 L22,100", 7, "#FFC83A")
    i.add(el("polygon", points="4,80 18,82 10,94", fill="#FFC83A", stroke=INK, stroke_width=3.5,
             stroke_linejoin="round"))
    i.save()


def task_spent_all_heart():
    # An empty heart: the last one has just been spent.
    i = Icon("task-spent-all-heart")
    i.ink(path(HEART))
    i.fill(i.grad([(0, "#E8E2F0"), (1, "#B6ACC8")], 16, 114), path(HEART))
    i.add(el("path", d="M64,114 C44,102 30,90 22,76 H106 C98,90 84,102 64,114 Z", fill=i.grad(RED, 76, 114)))
    i.add(el("path", d="M22,76 H106", stroke=INK, stroke_width=4, stroke_linecap="round"))
    i.line("M64,26 V52", 8, "#FFFFFF")
    i.add(el("polygon", points="50,48 78,48 64,64", fill="#FFFFFF", stroke=INK, stroke_width=4,
             stroke_linejoin="round"))
    i.save()


def task_play_level_for_time():
    # Play time: a round play button with a clock's hands behind the arrow.
    i = Icon("task-play-level-for-time")
    i.ink(circ(64, 64, 52))
    i.fill(i.grad(PURPLE, 12, 116), circ(64, 64, 52))
    for t in range(12):
        x0, y0 = polar(64, 64, 44, t * 30)
        x1, y1 = polar(64, 64, 38, t * 30)
        i.add(el("line", x1=x0, y1=y0, x2=x1, y2=y1, stroke="#E6D8FF", stroke_width=4, stroke_linecap="round"))
    play = P("polygon", points="52,40 90,64 52,88")
    i.ink(play, width=10)
    i.fill("#FFFFFF", play, round_corners=6)
    i.shine(arc(64, 64, 46, 200, 245), 5, 0.7)
    i.save()


def task_collect_coin():
    # A stack of coins.
    i = Icon("task-collect-coin")
    for y in (98, 80, 62):
        i.ink(P("ellipse", cx=58, cy=y, rx=40, ry=14), rect(18, y - 14, 80, 14))
        i.add(el("rect", x=18, y=y - 14, width=80, height=14, fill=i.grad(GOLD, y - 14, y)))
        i.add(el("ellipse", cx=58, cy=y, rx=40, ry=14, fill="#E6A22A"))
        i.add(el("ellipse", cx=58, cy=y - 14, rx=40, ry=14, fill=i.grad(GOLD, y - 28, y), stroke=GOLD_DARK,
                 stroke_width=3))
    i.ink(circ(96, 36, 24))
    i.fill(i.grad(GOLD, 12, 60), circ(96, 36, 24))
    i.add(el("polygon", points=pts(star_points(96, 37, 12, 5.5)), fill="#FFF6C8", stroke=GOLD_DARK, stroke_width=3,
             stroke_linejoin="round"))
    i.save()


def task_buy_keep_playing():
    # More time bought: the stopwatch with a green plus.
    i = Icon("task-buy-keep-playing")
    parts = [rect(46, 10, 24, 14, 5), circ(58, 70, 44)]
    i.ink(*parts)
    i.fill(i.grad(ORANGE, 10, 24), parts[0])
    i.fill(i.grad(ORANGE, 26, 114), parts[1])
    i.add(el("circle", cx=58, cy=70, r=32, fill="#FFFDF4", stroke="#D2711A", stroke_width=3))
    i.add(el("path", d="M58,70 L58,48 M58,70 L74,78", stroke=INK, stroke_width=6, stroke_linecap="round",
             fill="none"))
    plus_shape = path("M92,74 h12 v14 h14 v12 h-14 v14 h-12 v-14 h-14 v-12 h14 Z")
    i.ink(plus_shape)
    i.fill(i.grad(GREEN, 74, 114), plus_shape, round_corners=3)
    i.save()


def quest_point(name, paint, moon):
    """The mark of a task's points: a sun-gold star for the daily quest, a purple moon for the weekly one."""
    i = Icon(name)
    if moon:
        crescent = path("M84,14 C50,14 22,38 22,70 C22,100 46,118 74,118 C96,118 112,106 118,92 "
                        "C104,100 84,100 70,88 C52,72 54,36 84,14 Z")
        i.ink(crescent)
        i.fill(paint, crescent)
        i.add(el("polygon", points=pts(star_points(94, 48, 16, 7)), fill="#FFF2A8", stroke=INK, stroke_width=3.5,
                 stroke_linejoin="round"))
        i.shine("M40,50 C36,62 36,78 42,88", 6, 0.7)
    else:
        for t in range(8):
            x0, y0 = polar(64, 64, 40, t * 45 + 22.5)
            x1, y1 = polar(64, 64, 58, t * 45 + 22.5)
            i.line(f"M{fmt(x0)},{fmt(y0)} L{fmt(x1)},{fmt(y1)}", 8, "#FFC83A")
        s = star_points(64, 66, 40, 19)
        i.ink(P("polygon", points=pts(s)))
        i.fill(paint, P("polygon", points=pts(s)), round_corners=1)
        i.shine("M46,56 L54,55", 6, 0.85)
    i.save()


def profile_premium():
    # The profile with the premium pass's crown over it: special avatars.
    i = Icon("profile-premium")
    head = circ(64, 58, 22)
    body = path("M20,118 C20,92 42,82 64,82 C86,82 108,92 108,118 Z")
    i.ink(head, body)
    i.fill(i.grad(PURPLE, 82, 118), body)
    i.fill(i.grad(WHITE, 36, 80), head)
    top = P("polygon", points="40,34 36,10 52,22 64,4 76,22 92,10 88,34")
    i.ink(top)
    i.fill(i.grad(GOLD, 4, 34), top, round_corners=3)
    i.save()


os.makedirs(OUT, exist_ok=True)
for f in (coin, star, heart, key, gear, pause, reload, close, play, video_ad, plus, check, lock, shop_bag, trophy,
          gift, stopwatch, snowflake, hammer, magnet, scissors, hourglass, clipboard, mountain,
          island_flag, infinity, crown, ticket, music, speaker, vibration, globe, mail, profile, no_ads, info):
    f()
heart("heart-infinite")
stopwatch("stopwatch-alarm")
broken_heart()
flame()
hand()
plus("plus-green")
check("check-green", GREEN)
speaker("speaker-off")
arrow("arrow-left", False)
arrow("arrow-right", True)
arrow("arrow-down", False, -90)
star_empty()
minus()
for f in (task_use_power_up, task_use_booster, task_beat_level, task_beat_level_left_time, task_beat_level_difficulty,
          task_beat_level_first_try, task_reach_level, task_collect_all_vorn, task_collect_color_vorn,
          task_collect_tail_vorn, task_spent_all_heart, task_play_level_for_time, task_collect_coin,
          task_buy_keep_playing, profile_premium):
    f()
quest_point("quest-point-daily", "#FFC83A", False)
quest_point("quest-point-weekly", "#9C6BF0", True)
