#!/usr/bin/env python3
"""Writes the sixteen player avatars under assets/art/avatars/ (256 x 256): a face on a coloured round badge with
an ink ring. Eight are Vorn heads, eight are other friendly critters; colours and faces differ enough to tell them
apart at 96 pixels."""
from art import (INK, VORN, Svg, circ, ell, eye, fmt, path, polar, rect, smooth_d)

C = 128


def badge(s, light, dark):
    s.e("circle", cx=C, cy=C, r=124, fill=INK)
    s.e("circle", cx=C, cy=C, r=116, fill=s.rg([(0, light), (1, dark)], 96, 80, 170))
    s.e("path", d="M46,92 A88,88 0 0 1 104,40", fill="none", stroke="#FFFFFF", stroke_width=10, stroke_opacity=0.35,
        stroke_linecap="round")


def bead(s, x, y, r):
    s.e("circle", cx=x, cy=y, r=r, fill=INK)
    s.e("circle", cx=x - r * 0.35, cy=y - r * 0.35, r=r * 0.38, fill="#FFFFFF")


def closed_eye(s, x, y, r):
    s.e("path", d=f"M{x - r},{y + 3} Q{x},{y - r} {x + r},{y + 3}", fill="none", stroke=INK, stroke_width=7,
        stroke_linecap="round")


def smile(s, x, y, w, open_=False, tongue=False):
    if open_:
        s.e("path", d=f"M{x - w},{y} Q{x},{y + w * 1.5} {x + w},{y} Z", fill=INK, stroke=INK, stroke_width=5,
            stroke_linejoin="round")
        if tongue:
            s.e("ellipse", cx=x, cy=y + w * 0.55, rx=w * 0.45, ry=w * 0.3, fill="#FF6F91")
    else:
        s.e("path", d=f"M{x - w},{y} Q{x},{y + w * 0.9} {x + w},{y}", fill="none", stroke=INK, stroke_width=6,
            stroke_linecap="round")


def cheeks(s, y, dx=52, colour="#FF6F91"):
    for x in (C - dx, C + dx):
        s.e("ellipse", cx=x, cy=y, rx=13, ry=8, fill=colour, fill_opacity=0.5)


def vorn_avatar(n, colour, bg, face, extra=None):
    s = Svg(256, 256, outline=6)
    badge(s, *bg)
    light, base, shade = VORN[colour]
    body = smooth_d([(62, 184), (90, 205), (130, 205), (152, 181), (136, 150)])
    s.e("path", d=body, fill="none", stroke=INK, stroke_width=58 + 12, stroke_linecap="round")
    s.ink(circ(C, 116, 68))
    if extra == "sprout":
        s.line("M128,50 Q126,36 132,26", 6, "#3FAE46", ow=4)
        s.solid("#5FD35A", ell(146, 26, 16, 9, transform="rotate(-25 146 26)"), ow=4)
        s.solid("#5FD35A", ell(116, 30, 13, 8, transform="rotate(25 116 30)"), ow=4)
    s.e("path", d=body, fill="none", stroke=shade, stroke_width=58, stroke_linecap="round")
    s.e("path", d=body, fill="none", stroke=base, stroke_width=44, stroke_linecap="round",
        transform="translate(-3 -4)")
    s.e("path", d=body, fill="none", stroke=light, stroke_width=14, stroke_linecap="round", stroke_opacity=0.7,
        transform="translate(-8 -11)")
    s.e("circle", cx=65, cy=184, r=9, fill="none", stroke=INK, stroke_width=5, stroke_opacity=0.8)
    s.e("circle", cx=C, cy=116, r=68, fill=s.rg([(0, light), (0.55, base), (1, shade)], 104, 84, 110))
    s.e("ellipse", cx=98, cy=72, rx=18, ry=10, transform="rotate(-30 98 72)", fill="#FFFFFF", fill_opacity=0.55)
    if face == "look":
        eye(s, 102, 110, 21, (0.3, 0.1), ow=6)
        eye(s, 154, 110, 21, (0.3, 0.1), ow=6)
        smile(s, C + 4, 146, 14)
    elif face == "happy":
        closed_eye(s, 102, 112, 16)
        closed_eye(s, 154, 112, 16)
        smile(s, C, 138, 18, open_=True, tongue=True)
    elif face == "wink":
        eye(s, 102, 110, 21, (0.1, 0.2), ow=6)
        closed_eye(s, 154, 112, 16)
        smile(s, C, 142, 16)
    elif face == "wow":
        eye(s, 100, 106, 24, (0, 0), ow=6)
        eye(s, 156, 106, 24, (0, 0), ow=6)
        s.e("ellipse", cx=C, cy=150, rx=10, ry=12, fill=INK)
    elif face == "up":
        eye(s, 102, 110, 21, (-0.1, -0.35), ow=6)
        eye(s, 154, 110, 21, (-0.1, -0.35), ow=6)
        smile(s, C, 144, 12, open_=True)
    elif face == "shy":
        eye(s, 102, 114, 19, (-0.3, 0.25), ow=6)
        eye(s, 154, 114, 19, (-0.3, 0.25), ow=6)
        smile(s, C - 4, 148, 10)
    cheeks(s, 136 if face != "wow" else 140, 56)
    if extra == "bow":
        for sg in (-1, 1):
            s.solid("#FF4F8B", path(f"M128,58 L{128 + sg * 34},{40} L{128 + sg * 34},{76} Z"), ow=5)
        s.solid("#FF8AB4", circ(128, 58, 10), ow=5)
    elif extra == "crown":
        s.solid(s.vg([(0, "#FFEB8A"), (1, "#F29A1F")], 20, 60),
                path("M98,58 L92,26 L112,42 L128,20 L144,42 L164,26 L158,58 Z"), ow=5)
        s.e("circle", cx=128, cy=48, r=5, fill="#EE4752", stroke=INK, stroke_width=3)
    elif extra == "antenna":
        for sg in (-1, 1):
            s.line(f"M{128 + sg * 22},54 Q{128 + sg * 30},34 {128 + sg * 40},24", 5, shade, ow=4)
            s.solid("#FFD545", circ(128 + sg * 40, 24, 10), ow=4)
    s.save(f"avatars/avatar-{n:02d}.svg")


def ears(s, pts_list, fill, inner=None, inner_pts=None):
    shapes = [path("M" + " L".join(f"{fmt(float(x))},{fmt(float(y))}" for x, y in p) + " Z") for p in pts_list]
    s.ink(*shapes)
    s.fill(fill, *shapes)
    if inner:
        for p in inner_pts:
            s.e("path", d="M" + " L".join(f"{x},{y}" for x, y in p) + " Z", fill=inner, stroke=inner,
                stroke_width=4, stroke_linejoin="round")


def fox(n):
    s = Svg(256, 256, outline=6)
    badge(s, "#BFF0A0", "#3FAE46")
    orange = s.rg([(0, "#FFC27A"), (0.6, "#FF8A2E"), (1, "#D8601A")], 100, 80, 150)
    ears(s, [[(60, 112), (64, 36), (112, 76)], [(196, 112), (192, 36), (144, 76)]], "#F07A24", INK,
         [[(70, 96), (70, 54), (100, 78)], [(186, 96), (186, 54), (156, 78)]])
    head = path("M40,124 Q44,72 128,70 Q212,72 216,124 Q214,166 170,194 Q150,212 128,214 Q106,212 86,194 "
                "Q42,166 40,124 Z")
    s.solid(orange, head)
    s.e("path", d="M46,136 Q80,128 108,160 Q120,190 128,210 Q106,210 86,194 Q50,170 46,136 Z", fill="#FFF6E6")
    s.e("path", d="M210,136 Q176,128 148,160 Q136,190 128,210 Q150,210 170,194 Q206,170 210,136 Z", fill="#FFF6E6")
    eye(s, 98, 128, 17, (0.2, 0.1))
    eye(s, 158, 128, 17, (0.2, 0.1))
    s.e("ellipse", cx=128, cy=178, rx=13, ry=9, fill=INK)
    s.e("path", d="M114,192 Q128,202 142,192", fill="none", stroke=INK, stroke_width=5, stroke_linecap="round")
    s.save(f"avatars/avatar-{n:02d}.svg")


def cat(n):
    s = Svg(256, 256, outline=6)
    badge(s, "#FFE3A0", "#F29A1F")
    fur = s.rg([(0, "#D9D4EE"), (0.6, "#A9A2C9"), (1, "#7E76A6")], 100, 90, 150)
    ears(s, [[(50, 120), (56, 44), (108, 82)], [(206, 120), (200, 44), (148, 82)]], "#9A93BE", "#FFB8D2",
         [[(62, 104), (64, 62), (94, 84)], [(194, 104), (192, 62), (162, 84)]])
    head = ell(128, 142, 88, 72)
    s.solid(fur, head)
    for dx in (-14, 0, 14):
        s.e("path", d=f"M{128 + dx},72 V{92 - abs(dx) * 0.5}", stroke="#6E6694", stroke_width=6,
            stroke_linecap="round")
    eye(s, 98, 136, 19, (0.15, 0.0))
    eye(s, 158, 136, 19, (0.15, 0.0))
    s.e("path", d="M120,164 H136 L128,173 Z", fill="#FF7EA8", stroke=INK, stroke_width=4, stroke_linejoin="round")
    s.e("path", d="M112,180 Q120,188 128,178 Q136,188 144,180", fill="none", stroke=INK, stroke_width=5,
        stroke_linecap="round")
    for sg in (-1, 1):
        for dy in (-6, 6):
            s.e("path", d=f"M{128 + sg * 48},{174 + dy} L{128 + sg * 82},{170 + dy * 2}", stroke=INK,
                stroke_width=3.5, stroke_linecap="round", stroke_opacity=0.8)
    cheeks(s, 164, 56)
    s.save(f"avatars/avatar-{n:02d}.svg")


def owl(n):
    s = Svg(256, 256, outline=6)
    badge(s, "#C8C2FF", "#5A4FC8")
    brown = s.rg([(0, "#D8A066"), (0.6, "#A86B36"), (1, "#7A4A2B")], 100, 80, 160)
    ears(s, [[(54, 96), (58, 44), (100, 70)], [(202, 96), (198, 44), (156, 70)]], "#8F5A31")
    body = path("M42,140 Q42,64 128,62 Q214,64 214,140 Q214,214 128,216 Q42,214 42,140 Z")
    s.solid(brown, body)
    s.e("path", d="M84,170 Q128,150 172,170 Q170,206 128,210 Q86,206 84,170 Z", fill="#F2D8AE")
    for x, y in ((110, 184), (128, 194), (146, 184)):
        s.e("path", d=f"M{x - 7},{y} Q{x},{y + 7} {x + 7},{y}", fill="none", stroke="#C9A27A", stroke_width=4,
            stroke_linecap="round")
    for x in (96, 160):
        s.solid("#FFE6B8", circ(x, 122, 32))
        eye(s, x, 122, 21, (0, 0.1))
    s.solid("#FFB62E", path("M118,146 L138,146 L128,166 Z"), ow=4)
    s.save(f"avatars/avatar-{n:02d}.svg")


def frog(n):
    s = Svg(256, 256, outline=6)
    badge(s, "#FFD0E4", "#E0569A")
    green = s.rg([(0, "#B2F38C"), (0.6, "#5FD35A"), (1, "#2E9E3E")], 100, 90, 160)
    bumps = [circ(88, 88, 34), circ(168, 88, 34)]
    head = ell(128, 146, 94, 66)
    s.ink(head, *bumps)
    s.fill(green, head, *bumps)
    eye(s, 88, 86, 22, (0.1, 0.15))
    eye(s, 168, 86, 22, (0.1, 0.15))
    s.e("path", d="M70,150 Q128,206 186,150", fill="none", stroke=INK, stroke_width=7, stroke_linecap="round")
    s.e("ellipse", cx=128, cy=176, rx=14, ry=7, fill="#FF6F91", fill_opacity=0.9)
    s.e("circle", cx=116, cy=130, r=4, fill=INK)
    s.e("circle", cx=140, cy=130, r=4, fill=INK)
    cheeks(s, 156, 64)
    s.save(f"avatars/avatar-{n:02d}.svg")


def bear(n):
    s = Svg(256, 256, outline=6)
    badge(s, "#A6F4FF", "#1898C6")
    brown = s.rg([(0, "#D8A066"), (0.6, "#A86B36"), (1, "#7A4A2B")], 100, 90, 160)
    ear = [circ(66, 72, 30), circ(190, 72, 30)]
    head = ell(128, 136, 90, 80)
    s.ink(head, *ear)
    s.fill(brown, head, *ear)
    s.e("circle", cx=66, cy=72, r=16, fill="#E9B47A")
    s.e("circle", cx=190, cy=72, r=16, fill="#E9B47A")
    s.e("ellipse", cx=128, cy=166, rx=42, ry=32, fill="#F2D8AE", stroke=INK, stroke_width=5)
    bead(s, 94, 126, 12)
    bead(s, 162, 126, 12)
    s.e("ellipse", cx=128, cy=154, rx=15, ry=10, fill=INK)
    s.e("path", d="M128,164 V174 M114,176 Q128,186 142,176", fill="none", stroke=INK, stroke_width=5,
        stroke_linecap="round")
    cheeks(s, 152, 62)
    s.save(f"avatars/avatar-{n:02d}.svg")


def bunny(n):
    s = Svg(256, 256, outline=6)
    badge(s, "#C9A6FF", "#6A3CC0")
    white = s.rg([(0, "#FFFFFF"), (0.7, "#F1ECF8"), (1, "#C9C0DC")], 100, 100, 150)
    ear = [ell(96, 64, 20, 50, transform="rotate(-12 96 64)"), ell(160, 64, 20, 50, transform="rotate(12 160 64)")]
    head = ell(128, 156, 82, 68)
    s.ink(head, *ear)
    s.fill(white, head, *ear)
    s.e("ellipse", cx=96, cy=68, rx=9, ry=36, transform="rotate(-12 96 68)", fill="#FFB8D2")
    s.e("ellipse", cx=160, cy=68, rx=9, ry=36, transform="rotate(12 160 68)", fill="#FFB8D2")
    eye(s, 100, 148, 17, (0.1, 0.1))
    eye(s, 156, 148, 17, (0.1, 0.1))
    s.e("path", d="M120,174 H136 L128,182 Z", fill="#FF7EA8", stroke=INK, stroke_width=4, stroke_linejoin="round")
    s.e("path", d="M128,182 V190 M116,192 Q128,198 140,192", fill="none", stroke=INK, stroke_width=4,
        stroke_linecap="round")
    s.e("rect", x=121, y=192, width=14, height=12, rx=3, fill="#FFFFFF", stroke=INK, stroke_width=3)
    cheeks(s, 176, 54)
    s.save(f"avatars/avatar-{n:02d}.svg")


def panda(n):
    s = Svg(256, 256, outline=6)
    badge(s, "#B2F38C", "#2E9E3E")
    ear = [circ(64, 76, 28), circ(192, 76, 28)]
    head = ell(128, 138, 92, 80)
    s.ink(head, *ear)
    s.fill("#3A2E4E", *ear)
    s.fill(s.rg([(0, "#FFFFFF"), (0.7, "#F4F2FA"), (1, "#C9C5DA")], 100, 100, 150), head)
    for sg in (-1, 1):
        s.e("ellipse", cx=128 + sg * 36, cy=130, rx=24, ry=30, transform=f"rotate({sg * -30} {128 + sg * 36} 130)",
            fill="#3A2E4E")
        s.e("circle", cx=128 + sg * 34, cy=126, r=10, fill="#FFFFFF")
        s.e("circle", cx=128 + sg * 33, cy=127, r=6, fill=INK)
    s.e("ellipse", cx=128, cy=162, rx=12, ry=8, fill=INK)
    s.e("path", d="M114,176 Q128,186 142,176", fill="none", stroke=INK, stroke_width=5, stroke_linecap="round")
    cheeks(s, 164, 58)
    s.save(f"avatars/avatar-{n:02d}.svg")


def penguin(n):
    s = Svg(256, 256, outline=6)
    badge(s, "#FFC77A", "#FF8A2E")
    head = ell(128, 136, 86, 84)
    s.solid(s.rg([(0, "#5B6FA6"), (1, "#2A2F5C")], 100, 80, 160), head)
    s.e("path", d="M128,96 Q150,72 178,92 Q204,118 196,164 Q180,210 128,212 Q76,210 60,164 Q52,118 78,92 "
                  "Q106,72 128,96 Z", fill="#FFFFFF")
    bead(s, 100, 132, 12)
    bead(s, 156, 132, 12)
    s.solid("#FFB62E", path("M110,156 Q128,148 146,156 Q128,178 110,156 Z"), ow=4)
    cheeks(s, 162, 60)
    s.e("path", d="M70,64 Q90,56 104,62", fill="none", stroke="#FFFFFF", stroke_width=8, stroke_opacity=0.4,
        stroke_linecap="round")
    s.save(f"avatars/avatar-{n:02d}.svg")


if __name__ == "__main__":
    vorn_avatar(1, "cyan", ("#FFE3A0", "#F29A1F"), "look")
    vorn_avatar(2, "yellow", ("#C9A6FF", "#6A3CC0"), "happy")
    vorn_avatar(3, "red", ("#A6F4FF", "#1898C6"), "wink", "bow")
    vorn_avatar(4, "purple", ("#FFE3A0", "#F08A1E"), "wow", "crown")
    fox(5)
    cat(6)
    vorn_avatar(7, "green", ("#FFD0E4", "#E0569A"), "up", "sprout")
    owl(8)
    vorn_avatar(9, "pink", ("#B2F38C", "#2E9E3E"), "shy", "bow")
    frog(10)
    vorn_avatar(11, "orange", ("#9CC8FF", "#2458C0"), "happy", "antenna")
    bear(12)
    vorn_avatar(13, "blue", ("#FFEE8A", "#E09A12"), "look", "sprout")
    bunny(14)
    panda(15)
    penguin(16)
