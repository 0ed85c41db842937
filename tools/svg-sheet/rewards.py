#!/usr/bin/env python3
"""Writes the reward pictures under assets/art/rewards/ (256 x 256 each): coins, hearts, chests, keys, passes and
prizes, in the icons' style at twice their size and with more detail."""
import math

from art import (BRONZE, BRONZE_DARK, GOLD, GOLD_DARK, GREEN, INK, PURPLE, RED, SILVER, SILVER_DARK, WOOD, Svg, arc,
                 chest, circ, coin_face, infinity_path, coin_flat, ell, fmt, heart, path, polar, poly_d, pts, rect, ring_path,
                 sparkle, star_points)


def new():
    return Svg(256, 256, outline=8)


def shadow(s, y=236, rx=92):
    s.e("ellipse", cx=128, cy=y, rx=rx, ry=12, fill=INK, fill_opacity=0.22)


def coin_pile():
    s = new()
    shadow(s, 232, 104)
    for (x, y) in ((62, 196), (128, 204), (194, 196), (94, 172), (162, 172), (128, 148), (60, 168)):
        coin_flat(s, x, y, 46, 0.42, 16)
    coin_face(s, 176, 112, 42, 12)
    coin_face(s, 92, 120, 34, -14)
    sparkle(s, 212, 64, 16)
    sparkle(s, 48, 82, 11)
    s.save("rewards/coin-pile.svg")


def coin_bag():
    s = new()
    shadow(s, 236, 96)
    sack = path("M96,78 Q60,110 44,160 Q30,214 80,228 Q128,238 176,228 Q226,214 212,160 Q196,110 160,78 Z")
    neck = path("M92,60 Q128,48 164,60 L160,86 Q128,94 96,86 Z")
    top = path("M82,40 Q100,26 112,44 Q128,22 144,44 Q158,26 176,40 Q170,62 150,62 H106 Q86,62 82,40 Z")
    s.solid(s.vg([(0, "#E9C58C"), (0.5, "#C98F4E"), (1, "#8F5A31")], 40, 230), sack, top, neck)
    s.e("path", d="M84,110 Q60,150 62,196", fill="none", stroke="#FFFFFF", stroke_width=10, stroke_opacity=0.35,
        stroke_linecap="round")
    s.e("path", d="M170,110 Q196,150 194,200", fill="none", stroke="#6A3F25", stroke_width=8, stroke_opacity=0.35,
        stroke_linecap="round")
    s.line("M90,80 Q128,94 166,80", 10, "#7A4A2B", ow=4)
    s.solid("#D42F45", circ(172, 86, 10), ow=4)
    coin_face(s, 128, 160, 44)
    coin_flat(s, 52, 214, 26, 0.42, 9)
    coin_flat(s, 206, 218, 24, 0.42, 9)
    coin_flat(s, 184, 232, 20, 0.42, 8)
    s.save("rewards/coin-bag.svg")


def heart_pack():
    s = new()
    shadow(s, 232, 90)
    heart(s, 60, 112, 100, -20)
    heart(s, 196, 112, 100, 20)
    heart(s, 128, 150, 150)
    sparkle(s, 210, 52, 14)
    sparkle(s, 40, 196, 10)
    s.save("rewards/heart-pack.svg")


def chests():
    for opened, name in ((False, "chest"), (True, "chest-open")):
        s = new()
        shadow(s, 226, 104)
        if opened:
            for (x, y, r) in ((60, 52, 14), (200, 44, 12), (128, 24, 10)):
                sparkle(s, x, y, r, "#FFF2B0")
        chest(s, 128, 164, 200, opened)
        s.save(f"rewards/{name}.svg")


def gift_box():
    s = new()
    shadow(s, 236, 100)
    loops = [ell(96, 58, 34, 20, transform="rotate(25 96 58)"), ell(160, 58, 34, 20, transform="rotate(-25 160 58)")]
    box = rect(40, 114, 176, 114, 16)
    lid = rect(26, 82, 204, 46, 16)
    s.ink(*loops, box, lid)
    gold = s.vg(GOLD, 36, 230)
    s.fill(gold, *loops)
    s.e("ellipse", cx=96, cy=58, rx=14, ry=7, transform="rotate(25 96 58)", fill=GOLD_DARK)
    s.e("ellipse", cx=160, cy=58, rx=14, ry=7, transform="rotate(-25 160 58)", fill=GOLD_DARK)
    s.fill(s.vg(PURPLE, 114, 228), box)
    s.fill(s.vg([(0, "#D8BCFF"), (1, "#8E58EA")], 82, 128), lid)
    s.e("rect", x=40, y=128, width=176, height=12, fill="#3E1E80", fill_opacity=0.4)
    s.e("rect", x=110, y=82, width=36, height=146, fill=gold)
    s.e("path", d="M110,82 V228 M146,82 V228", stroke=GOLD_DARK, stroke_width=4)
    s.e("circle", cx=128, cy=82, r=18, fill="#FFD545", stroke=INK, stroke_width=7)
    s.shine("M40,96 H86", 9, 0.7)
    s.shine("M54,150 V200", 8, 0.3)
    for (x, y) in ((72, 176), (184, 170)):
        s.e("polygon", points=pts(star_points(x, y, 14, 6)), fill="#FFE07A", fill_opacity=0.85)
    sparkle(s, 222, 44, 13)
    s.save("rewards/gift-box.svg")


def key(name, paint, dark):
    s = new()
    s.g("rotate(45 128 128)")
    bow = path(ring_path(70, 128, 46) + " " + ring_path(70, 128, 18), fill_rule="evenodd")
    parts = [rect(104, 114, 130, 28, 10), rect(196, 128, 26, 48, 8), rect(160, 128, 22, 36, 8), bow]
    s.ink(*parts)
    s.fill(s.vg(paint, 80, 180), *parts)
    s.e("circle", cx=70, cy=128, r=30, fill="none", stroke=dark, stroke_width=6, stroke_opacity=0.6)
    s.e("rect", x=120, y=134, width=100, height=5, rx=2.5, fill=dark, fill_opacity=0.5)
    s.shine("M40,112 A32,32 0 0 1 62,92", 10, 0.8)
    s.shine("M118,121 H200", 7, 0.6)
    s.e("polygon", points=pts(star_points(70, 128, 13, 6)), fill="#FFFFFF", fill_opacity=0.0)
    s.end()
    sparkle(s, 200, 58, 16)
    sparkle(s, 60, 206, 10)
    s.save(f"rewards/{name}.svg")


def pass_ticket():
    s = new()
    s.g("rotate(-14 128 128)")
    d = ("M40,62 H216 Q228,62 228,74 V106 A22,22 0 0 0 228,150 V182 Q228,194 216,194 H40 Q28,194 28,182 V150 "
         "A22,22 0 0 0 28,106 V74 Q28,62 40,62 Z")
    s.solid(s.vg(PURPLE, 62, 194), path(d))
    s.e("path", d=d, fill="none", stroke="#FFD545", stroke_width=6, transform="translate(128 128) scale(0.9) "
                                                                               "translate(-128 -128)")
    for y in range(76, 182, 16):
        s.e("rect", x=164, y=y, width=7, height=9, rx=3.5, fill="#E0CCFF")
    s.e("polygon", points=pts(star_points(98, 130, 40, 18)), fill=s.vg(GOLD, 90, 170), stroke=INK, stroke_width=7,
        stroke_linejoin="round")
    s.e("path", d="M190,112 L196,126 L210,128 L200,138 L203,152 L190,145 L177,152 L180,138 L170,128 L184,126 Z",
        fill="#FFFFFF", fill_opacity=0.6)
    s.shine("M46,78 H120", 8, 0.55)
    s.end()
    s.g("translate(92 4) scale(0.56)")
    s.solid(s.vg(GOLD, 26, 96), path("M20,96 L14,42 L42,66 L64,26 L86,66 L114,42 L108,96 Z"), ow=12)
    s.e("circle", cx=64, cy=80, r=8, fill="#EE4752", stroke=INK, stroke_width=5)
    s.end()
    s.save("rewards/battle-pass-ticket.svg")


def no_ads():
    s = new()
    s.solid(s.vg(GOLD, 8, 248), circ(128, 128, 116))
    s.e("circle", cx=128, cy=128, r=98, fill=s.vg([(0, "#5A4FC8"), (1, "#2A2A72")], 30, 226), stroke=INK,
        stroke_width=6)
    screen = rect(70, 88, 116, 80, 18)
    s.solid(s.vg([(0, "#FFFFFF"), (1, "#C9D3E6")], 88, 168), screen, ow=6)
    s.e("polygon", points="114,108 148,128 114,148", fill=INK, stroke=INK, stroke_width=8, stroke_linejoin="round")
    d = ring_path(128, 128, 86) + " M68,68 L188,188"
    s.e("path", d=d, fill="none", stroke=INK, stroke_width=20 + 14, stroke_linecap="round")
    s.e("path", d=d, fill="none", stroke=s.vg(RED, 40, 216), stroke_width=20, stroke_linecap="round")
    s.shine(arc(128, 128, 108, 200, 250), 8, 0.8)
    s.save("rewards/no-ads-badge.svg")


def infinite_heart():
    s = new()
    shadow(s, 236, 80)
    heart(s, 128, 132, 216, 0, shine=False)
    d = infinity_path(128, 120, 124, 52)
    s.e("path", d=d, fill="none", stroke=INK, stroke_width=18 + 14, stroke_linejoin="round")
    s.e("path", d=d, fill="none", stroke="#FFFFFF", stroke_width=18, stroke_linejoin="round")
    s.shine("M52,80 C56,64 68,54 82,54", 10, 0.75)
    sparkle(s, 222, 40, 14)
    s.save("rewards/infinite-heart.svg")


def star_burst():
    s = new()
    s.e("circle", cx=128, cy=128, r=126, fill=s.rg([(0, "#FFF6C0", 0.95), (0.6, "#FFE07A", 0.4), (1, "#FFE07A", 0)],
                                                     128, 128, 126))
    rays = ""
    for k in range(12):
        a = k * 30 - 90
        p1, p2, p3 = polar(128, 128, 30, a - 8), polar(128, 128, 124, a), polar(128, 128, 30, a + 8)
        rays += poly_d([p1, p2, p3]) + " "
    s.e("path", d=rays, fill="#FFD545", fill_opacity=0.55)
    star = path(poly_d(star_points(128, 134, 80, 38)))
    s.ink(star)
    s.fill(s.vg(GOLD, 54, 214), star)
    s.e("polygon", points=pts(star_points(128, 134, 48, 23)), fill="#FFF6C0", fill_opacity=0.45)
    s.shine("M84,114 L100,113", 9, 0.85)
    conf = [(34, 60, "#EE4752", 20), (214, 70, "#3C9BF2", -30), (40, 190, "#48C24C", 40), (222, 196, "#8E58EA", -10),
            (128, 20, "#FF78B8", 15), (70, 236, "#FF9530", 60), (196, 236, "#44CFEE", -40)]
    for x, y, c, r in conf:
        s.e("rect", x=x - 9, y=y - 5, width=18, height=10, rx=3, fill=c, stroke=INK, stroke_width=3,
            transform=f"rotate({r} {x} {y})")
    for x, y, r in ((208, 128, 10), (48, 128, 9), (170, 40, 8), (84, 34, 7)):
        sparkle(s, x, y, r)
    s.save("rewards/star-burst.svg")


def trophy():
    s = new()
    shadow(s, 240, 80)
    s.line("M68,64 C24,60 24,128 76,128 M188,64 C232,60 232,128 180,128", 16, "#F5B02E")
    cup = path("M56,36 H200 V88 C200,140 168,168 128,168 C88,168 56,140 56,88 Z")
    stem = rect(110, 160, 36, 36, 6)
    base = rect(68, 188, 120, 44, 12)
    s.ink(cup, stem, base)
    s.fill(s.vg(GOLD, 36, 168), cup)
    s.fill(GOLD_DARK, stem)
    s.fill(s.vg(WOOD, 188, 232), base)
    s.e("rect", x=92, y=202, width=72, height=14, rx=7, fill="#FFE08A", fill_opacity=0.9)
    s.e("polygon", points=pts(star_points(128, 96, 32, 15)), fill="#FFF6C8", stroke=GOLD_DARK, stroke_width=6,
        stroke_linejoin="round")
    s.e("path", d="M176,52 V92 C176,124 160,144 140,154", fill="none", stroke="#D9861A", stroke_width=8,
        stroke_opacity=0.5, stroke_linecap="round")
    s.shine("M76,56 V92", 10, 0.8)
    sparkle(s, 222, 30, 14)
    sparkle(s, 32, 174, 10)
    s.save("rewards/trophy-gold.svg")


def medal(name, paint, dark, ribbon):
    s = new()
    for sg, c in ((-1, ribbon[0]), (1, ribbon[1])):
        strap = path(f"M{128 + sg * 64},8 H{128 + sg * 24} L{128 - sg * 14},118 H{128 + sg * 26} Z")
        s.solid(c, strap)
        s.e("path", d=f"M{128 + sg * 46},12 L{128 + sg * 10},112", stroke="#FFFFFF", stroke_width=6,
            stroke_opacity=0.5)
    disc = circ(128, 158, 78)
    s.solid(s.vg(paint, 80, 236), disc)
    s.e("circle", cx=128, cy=158, r=58, fill="none", stroke=dark, stroke_width=7, stroke_opacity=0.6)
    s.e("polygon", points=pts(star_points(128, 162, 38, 17)), fill=s.vg([(0, "#FFFFFF"), (1, paint[1][1])], 120, 200),
        stroke=dark, stroke_width=6, stroke_linejoin="round")
    s.shine(arc(128, 158, 68, 195, 250), 10, 0.8)
    sparkle(s, 210, 110, 13)
    s.save(f"rewards/{name}.svg")


def keep_playing():
    s = new()
    s.g("translate(-6 6) scale(1.9)")
    s.ow = 4.2
    parts = [rect(52, 10, 24, 14, 5), rect(58, 20, 12, 10), rect(92, 26, 14, 12, 4, transform="rotate(45 99 32)"),
             circ(64, 72, 46)]
    s.ink(*parts)
    s.fill(s.vg([(0, "#FFD27A"), (1, "#F08A1E")], 10, 38), *parts[:3])
    s.fill(s.vg([(0, "#FFCB5A"), (0.6, "#FF9A2E"), (1, "#E0761A")], 26, 118), parts[3])
    s.e("circle", cx=64, cy=72, r=34, fill="#FFFDF4", stroke="#D2711A", stroke_width=3)
    for t in range(12):
        a = t * 30 - 90
        x0, y0 = polar(64, 72, 28, a)
        x1, y1 = polar(64, 72, 24 if t % 3 else 21, a)
        s.e("line", x1=x0, y1=y0, x2=x1, y2=y1, stroke="#C9B89A", stroke_width=3, stroke_linecap="round")
    s.e("path", d="M64,72 L64,50 M64,72 L79,80", stroke=INK, stroke_width=6, stroke_linecap="round", fill="none")
    s.e("circle", cx=64, cy=72, r=5, fill="#EE4752", stroke=INK, stroke_width=2)
    s.shine(arc(64, 72, 40, 200, 250), 5, 0.7)
    s.end()
    s.ow = 8
    box = rect(150, 150, 92, 92, 26)
    s.ink(box)
    s.fill("#2B8A3A", box)
    s.fill(s.vg(GREEN[:2] + [(1, "#45C04A")], 150, 232), rect(152, 152, 88, 78, 24))
    d = "M196,170 V222 M170,196 H222"
    s.e("path", d=d, stroke=INK, stroke_width=18 + 12, stroke_linecap="round")
    s.e("path", d=d, stroke="#FFFFFF", stroke_width=18, stroke_linecap="round")
    s.shine("M166,162 H194", 7, 0.6)
    s.save("rewards/keep-playing.svg")


if __name__ == "__main__":
    coin_pile()
    coin_bag()
    heart_pack()
    chests()
    gift_box()
    key("key-gold", GOLD, GOLD_DARK)
    key("key-silver", SILVER, SILVER_DARK)
    pass_ticket()
    no_ads()
    infinite_heart()
    star_burst()
    trophy()
    medal("medal-silver", SILVER, SILVER_DARK, ("#3C9BF2", "#2266C4"))
    medal("medal-bronze", BRONZE, BRONZE_DARK, ("#EE4752", "#B8283C"))
    keep_playing()
