#!/usr/bin/env python3
"""Writes the illustrations under assets/art/illustrations/: the loading scenes, the menu's floating island, the
season emblems and the two event maps (island quest, ancient climb)."""
import json
import os
import math
import random

from art import (ROOT, P, chest, BLUE, CREAM, GOLD, GOLD_DARK, GRASS, GRASS_SIDE, GRASS_TOP, INK, RED, WOOD, WOOD_DARK, GREEN, Svg, arc,
                 circ, coin_face, ell, flower, fmt, hole, hole_lip, path, polar, poly_d, pts, rect, smooth_d, sparkle,
                 star_points, vorn)

ANCHORS = {}


# ---- the floating island ---------------------------------------------------------------------------------------


def island(s, cx, cy, R, holes=(), seed=3, flowers=True):
    """A floating grassy island: a grass disc of radius R (seen at an angle) over a rocky underside."""
    ry = R * 0.34
    earth_d = (f"M{fmt(cx - R)},{fmt(cy + R * 0.07)} C{fmt(cx - R * 0.98)},{fmt(cy + R * 0.42)} {fmt(cx - R * 0.58)},"
               f"{fmt(cy + R * 0.6)} {fmt(cx - R * 0.32)},{fmt(cy + R * 0.84)} "
               f"C{fmt(cx - R * 0.16)},{fmt(cy + R * 0.98)} {fmt(cx - R * 0.12)},{fmt(cy + R * 1.2)} "
               f"{fmt(cx - R * 0.01)},{fmt(cy + R * 1.22)} "
               f"C{fmt(cx + R * 0.12)},{fmt(cy + R * 1.2)} {fmt(cx + R * 0.16)},{fmt(cy + R * 0.98)} "
               f"{fmt(cx + R * 0.34)},{fmt(cy + R * 0.8)} "
               f"C{fmt(cx + R * 0.6)},{fmt(cy + R * 0.58)} {fmt(cx + R * 0.98)},{fmt(cy + R * 0.42)} "
               f"{fmt(cx + R)},{fmt(cy + R * 0.07)} Z")
    side = ell(cx, cy + R * 0.07, R, ry)
    top = ell(cx, cy, R * 0.99, ry * 0.93)
    s.ink(path(earth_d), side, top)
    s.fill(s.lg([(0, "#D39657"), (0.45, "#A86A38"), (1, "#6A3F25")], cx - R * 0.8, cy, cx + R * 0.5, cy + R * 1.1),
           path(earth_d))
    # shade on the right, lit face on the left
    s.e("path", d=(f"M{fmt(cx + R * 0.25)},{fmt(cy + R * 0.3)} C{fmt(cx + R * 0.5)},{fmt(cy + R * 0.38)} "
                   f"{fmt(cx + R * 0.85)},{fmt(cy + R * 0.3)} {fmt(cx + R * 0.97)},{fmt(cy + R * 0.1)} "
                   f"C{fmt(cx + R * 0.9)},{fmt(cy + R * 0.45)} {fmt(cx + R * 0.55)},{fmt(cy + R * 0.6)} "
                   f"{fmt(cx + R * 0.3)},{fmt(cy + R * 0.85)} C{fmt(cx + R * 0.15)},{fmt(cy + R * 1.0)} "
                   f"{fmt(cx + R * 0.1)},{fmt(cy + R * 1.15)} {fmt(cx + R * 0.02)},{fmt(cy + R * 1.2)} "
                   f"C{fmt(cx + R * 0.05)},{fmt(cy + R * 0.9)} {fmt(cx + R * 0.2)},{fmt(cy + R * 0.6)} "
                   f"{fmt(cx + R * 0.25)},{fmt(cy + R * 0.3)} Z"), fill="#4A2A18", fill_opacity=0.35)
    # strata
    for (a, b, c, op) in ((0.62, 0.3, 0.5, 0.55), (0.5, 0.55, 0.3, 0.45)):
        s.shine(f"M{fmt(cx - R * a)},{fmt(cy + R * b)} Q{fmt(cx - R * 0.1)},{fmt(cy + R * (b + 0.22))} "
                f"{fmt(cx + R * c)},{fmt(cy + R * (b + 0.02))}", R * 0.028, op, "#E9B47A")
    s.shine(f"M{fmt(cx - R * 0.2)},{fmt(cy + R * 0.95)} Q{fmt(cx - R * 0.05)},{fmt(cy + R * 1.02)} "
            f"{fmt(cx + R * 0.1)},{fmt(cy + R * 0.96)}", R * 0.022, 0.35, "#E9B47A")
    # a few stones set in the earth
    for (dx, dy, r) in ((-0.62, 0.42, 0.07), (0.5, 0.5, 0.055), (-0.18, 0.72, 0.05), (0.2, 0.34, 0.045)):
        x, y = cx + R * dx, cy + R * dy
        st = ell(x, y, R * r * 1.3, R * r)
        s.ink(st, ow=s.ow * 0.6)
        s.fill(s.vg([(0, "#B7B3C9"), (1, "#77718F")], y - R * r, y + R * r), st)
        s.e("ellipse", cx=x - R * r * 0.4, cy=y - R * r * 0.4, rx=R * r * 0.5, ry=R * r * 0.25, fill="#FFFFFF",
            fill_opacity=0.45)
    # grass side band with tufts hanging over the earth
    s.fill(s.lg([(0, "#56B848"), (1, GRASS_SIDE)], cx - R, 0, cx + R, 0), side)
    tufts = []
    n = 14
    for k in range(n + 1):
        t = math.pi * (k + 0.5) / (n + 1)
        x = cx - R * math.cos(t) * 0.97
        y = cy + R * 0.07 + ry * math.sin(t) * 0.97
        tufts.append(ell(x, y, R * 0.055, R * 0.04 + R * 0.015 * ((k * 7) % 3)))
    s.ink(*tufts, ow=s.ow * 0.75)
    s.fill(GRASS_SIDE, *tufts)
    s.fill(s.lg([(0, "#56B848"), (1, GRASS_SIDE)], cx - R, 0, cx + R, 0), side)
    s.fill(s.rg([(0, GRASS_TOP), (0.6, GRASS), (1, "#58BA47")], cx - R * 0.3, cy - ry * 0.5, R * 1.1), top)
    # a soft rim light on the far edge and small grass strokes
    s.e("path", d=f"M{fmt(cx - R * 0.8)},{fmt(cy - ry * 0.5)} Q{fmt(cx - R * 0.2)},{fmt(cy - ry * 1.05)} "
                  f"{fmt(cx + R * 0.5)},{fmt(cy - ry * 0.78)}",
        fill="none", stroke="#D6FFB0", stroke_opacity=0.55, stroke_width=R * 0.025, stroke_linecap="round")
    rnd = random.Random(seed)
    for _ in range(12):
        a = rnd.uniform(0, 2 * math.pi)
        rr = math.sqrt(rnd.uniform(0.05, 0.8))
        x, y = cx + math.cos(a) * R * 0.9 * rr, cy + math.sin(a) * ry * 0.85 * rr
        if any(abs(x - hx) < hr * 1.3 and abs(y - hy) < hr * 0.7 for hx, hy, hr in holes):
            continue
        w = R * 0.016
        s.e("path", d=(f"M{fmt(x - w)},{fmt(y - w * 0.9)} Q{fmt(x - w * 0.6)},{fmt(y)} {fmt(x - w * 0.3)},{fmt(y + w * 0.3)} "
                       f"M{fmt(x + w * 0.1)},{fmt(y - w * 1.3)} L{fmt(x + w * 0.1)},{fmt(y + w * 0.3)} "
                       f"M{fmt(x + w * 1.1)},{fmt(y - w * 0.8)} Q{fmt(x + w * 0.7)},{fmt(y)} {fmt(x + w * 0.5)},{fmt(y + w * 0.3)}"),
            fill="none", stroke="#3E9A3C", stroke_width=R * 0.008, stroke_opacity=0.4, stroke_linecap="round")
    if flowers:
        spots = [(-0.75, 0.05, "#FF9CC8"), (0.72, -0.05, "#FF9CC8"), (0.1, 0.2, "#FFFFFF"), (-0.2, -0.55, "#FFE36A"),
                 (0.45, 0.55, "#FF9CC8"), (0.3, -0.5, "#FFFFFF")]
        for dx, dy, c in spots:
            x, y = cx + R * dx, cy + ry * dy
            if any(abs(x - hx) < hr * 1.4 and abs(y - hy) < hr * 0.8 for hx, hy, hr in holes):
                continue
            flower(s, x, y, R * 0.045, c, turn=dx * 90)


def floating_rock(s, cx, cy, R):
    """A small floating islet."""
    island(s, cx, cy, R, seed=int(cx), flowers=False)


def menu_island():
    s = Svg(900, 900, outline=8)
    cx, cy, R = 450, 300, 420
    hx, hy = cx - R * 0.47, cy + R * 0.06
    island(s, cx, cy, R, holes=[(hx, hy, R * 0.2)])
    hole(s, hx, hy, R * 0.2, R * 0.075)
    # The island's Vorn, curled up beside its hole with its head raised.
    vorn(s, [(330, 318), (450, 322), (540, 296), (530, 230), (430, 214), (350, 196), (352, 132), (430, 110),
             (520, 112)], 72, "cyan")
    s.save("illustrations/menu-island.svg")
    ANCHORS["menu-island"] = {"size": [900, 900], "grassCentre": [cx, cy], "hole": [round(hx), round(hy)]}


def loading():
    s = Svg(1080, 1920, outline=8)
    # sparkles in the sky around the scene
    rnd = random.Random(11)
    for _ in range(22):
        x, y = rnd.uniform(40, 1040), rnd.uniform(660, 1480)
        if 140 < x < 940 and 780 < y < 1500:
            continue
        sparkle(s, x, y, rnd.choice((10, 14, 18, 24)), rnd.choice(("#FFFFFF", "#FFF2B0", "#BFF6FF")),
                rnd.choice((0.5, 0.7, 0.9)))
    # two small islets
    floating_rock(s, 165, 760, 110)
    floating_rock(s, 930, 1330, 80)
    flower(s, 930, 1320, 12, "#FFE36A")
    cx, cy, R = 540, 990, 430
    hx, hy = 660, 1010
    island(s, cx, cy, R, holes=[(hx, hy, 90)], seed=5)
    hole(s, hx, hy, 92, 34)
    # the big cyan Vorn coming out of the hole and curling over
    vorn(s, [(hx, hy + 8), (hx + 14, 940), (650, 878), (560, 868), (472, 836), (456, 760), (520, 708), (610, 700),
              (670, 690)], 112, "cyan", look=(0.3, 0.12), blush=True, tail=False)
    hole_lip(s, hx, hy, 92, 34)
    # a small yellow Vorn on the grass and a pink one on the islet
    vorn(s, [(250, 1050), (300, 1016), (365, 1040), (430, 1018), (470, 985)], 58, "yellow", look=(0.3, 0.15))
    vorn(s, [(105, 745), (150, 725), (205, 742), (232, 705)], 48, "pink", look=(0.35, 0.0))
    for (x, y, r) in ((520, 640, 26), (760, 700, 18), (330, 690, 14), (820, 900, 22), (250, 880, 16),
                      (520, 1280, 14), (720, 1180, 18)):
        sparkle(s, x, y, r, "#FFFFFF", 0.85)
    s.save("illustrations/loading.svg")


def tiles(s, cx, cy, n, m, size, turn, y_from, y_to):
    """A tilted board of cream tiles (n x m) centred at (cx, cy), kept between y_from and y_to."""
    s.g(f"rotate({fmt(turn)} {fmt(cx)} {fmt(cy)})")
    x0, y0 = cx - n * size / 2, cy - m * size / 2
    for i in range(n):
        for j in range(m):
            x, y = x0 + i * size, y0 + j * size
            c = "#FFF4DC" if (i + j) % 2 == 0 else "#F6E6C6"
            s.e("rect", x=x + 6, y=y + 6, width=size - 12, height=size - 12, rx=size * 0.16, fill=c, fill_opacity=0.9)
            s.e("rect", x=x + 6, y=y + size - 20, width=size - 12, height=14, rx=7, fill="#E0C89E", fill_opacity=0.6)
    s.end()


def game_loading():
    s = Svg(1080, 1920, outline=8)
    s.e("rect", x=0, y=0, width=1080, height=1920, fill=s.vg([(0, "#201E5C"), (0.4, "#2A2A72"), (0.75, "#1F6F96"),
                                                               (1, "#2A9C9A")], 0, 1920))
    s.e("circle", cx=540, cy=960, r=900, fill=s.rg([(0, "#37B5A6", 0.3), (1, "#37B5A6", 0)], 540, 960, 900))
    # upper board: a wooden frame with tiles and a cyan Vorn heading to its hole
    for (cx, cy, turn, colour, route, hcol) in (
            (560, 380, -12, "cyan", [(250, 300), (330, 300), (420, 300), (480, 360), (560, 420), (650, 430)],
             "#44CFEE"),
            (520, 1540, -12, "yellow", [(840, 1600), (760, 1610), (680, 1600), (620, 1540), (560, 1480),
                                        (470, 1470)], "#FFCF2E")):
        s.g(f"rotate({turn} {cx} {cy})")
        frame = rect(cx - 520, cy - 330, 1040, 660, 70)
        s.solid(s.vg(WOOD, cy - 330, cy + 330), frame)
        s.e("rect", x=cx - 490, y=cy - 300, width=980, height=600, rx=48, fill="#E8D2A6")
        s.end()
        tiles(s, cx, cy, 8, 5, 120, turn, 0, 0)
        s.g(f"rotate({turn} {cx} {cy})")
        (ax, ay), (bx, by) = route[-2], route[-1]
        L = math.hypot(bx - ax, by - ay)
        hx, hy = bx + (bx - ax) / L * 115, by + (by - ay) / L * 115
        s.e("circle", cx=hx, cy=hy, r=54, fill=INK)
        s.e("circle", cx=hx, cy=hy, r=46, fill=hcol)
        s.e("circle", cx=hx, cy=hy, r=32, fill=s.rg([(0, "#05030D"), (1, "#2B1B3D")], hx, hy + 8, 34))
        vorn(s, route, 80, colour)
        s.end()
    # a calm, clear band in the middle for the progress bar
    s.e("rect", x=0, y=740, width=1080, height=440, fill=s.vg([(0, "#140F36", 0), (0.3, "#140F36", 0.4),
                                                              (0.7, "#140F36", 0.4), (1, "#140F36", 0)], 740, 1180))
    rnd = random.Random(4)
    for _ in range(14):
        sparkle(s, rnd.uniform(40, 1040), rnd.uniform(820, 1100), rnd.choice((6, 9, 12)), "#FFFFFF", 0.45)
    s.save("illustrations/game-loading.svg")


# ---- season emblems -------------------------------------------------------------------------------------------


def badge(s, inner):
    c = 300
    s.e("circle", cx=c, cy=c + 10, r=290, fill=INK, fill_opacity=0.25)
    s.solid(s.vg(WOOD, 10, 590), circ(c, c, 282))
    s.e("circle", cx=c, cy=c, r=282, fill="none", stroke="#E9B47A", stroke_width=10, stroke_opacity=0.0)
    s.shine(arc(c, c, 262, 190, 260), 16, 0.45)
    s.e("path", d=arc(c, c, 262, 20, 160), fill="none", stroke=WOOD_DARK, stroke_width=14, stroke_opacity=0.45,
        stroke_linecap="round")
    for k in range(8):
        x, y = polar(c, c, 257, 22.5 + k * 45)
        s.e("circle", cx=x, cy=y, r=11, fill=s.vg(GOLD, y - 11, y + 11), stroke=INK, stroke_width=4)
    s.e("circle", cx=c, cy=c, r=232, fill=INK)
    s.e("circle", cx=c, cy=c, r=226, fill=s.vg(inner, 74, 526))
    s.e("path", d=arc(c, c, 206, 200, 250), fill="none", stroke="#FFFFFF", stroke_opacity=0.5, stroke_width=12,
        stroke_linecap="round")


def leaf_shape(x, y, length, angle, width):
    a = math.radians(angle)
    ux, uy, nx, ny = math.cos(a), math.sin(a), -math.sin(a), math.cos(a)
    tx, ty = x + ux * length, y + uy * length
    return path(f"M{fmt(x)},{fmt(y)} Q{fmt(x + ux * length * 0.5 + nx * width)},{fmt(y + uy * length * 0.5 + ny * width)} "
                f"{fmt(tx)},{fmt(ty)} Q{fmt(x + ux * length * 0.5 - nx * width)},{fmt(y + uy * length * 0.5 - ny * width)} "
                f"{fmt(x)},{fmt(y)} Z")


def spring():
    s = Svg(600, 600, outline=10)
    badge(s, [(0, "#E6FFD0"), (1, "#8EDB6E")])
    leaves = [leaf_shape(300, 300, 200, 30, 60), leaf_shape(300, 300, 190, 150, 56)]
    s.solid(s.vg(GREEN_LEAF, 300, 480), *leaves)
    for L in leaves:
        pass
    s.e("path", d="M330,320 L440,390 M270,320 L160,390", stroke="#2E8A3A", stroke_width=7, stroke_linecap="round")
    petals = []
    for k in range(5):
        a = -90 + k * 72
        x, y = polar(300, 290, 92, a)
        petals.append(P_ellipse(x, y, 78, 64, a))
    s.solid(s.rg([(0, "#FFFFFF"), (0.45, "#FFC6E2"), (1, "#FF7EB8")], 300, 290, 180), *petals)
    for k in range(5):
        a = -90 + k * 72
        x0, y0 = polar(300, 290, 50, a)
        x1, y1 = polar(300, 290, 110, a)
        s.e("path", d=f"M{fmt(x0)},{fmt(y0)} L{fmt(x1)},{fmt(y1)}", stroke="#E0569A", stroke_width=6,
            stroke_opacity=0.5, stroke_linecap="round")
    s.solid(s.rg([(0, "#FFF6B0"), (1, "#FFB62E")], 290, 280, 60), circ(300, 290, 46))
    for k in range(6):
        x, y = polar(300, 290, 26, k * 60)
        s.e("circle", cx=x, cy=y, r=6, fill="#E0841A")
    s.shine("M218,220 Q236,196 262,188", 12, 0.8)
    sparkle(s, 440, 170, 20)
    sparkle(s, 170, 430, 14)
    s.save("illustrations/season-spring.svg")


def P_ellipse(x, y, rx, ry, deg):
    return ell(x, y, rx, ry, transform=f"rotate({fmt(deg)} {fmt(x)} {fmt(y)})")


GREEN_LEAF = [(0, "#9AF07E"), (1, "#3FAE46")]


def summer():
    s = Svg(600, 600, outline=10)
    badge(s, [(0, "#BDEBFF"), (1, "#4AA8F0")])
    rays = []
    for k in range(12):
        a = k * 30
        p1, p2, p3 = polar(300, 300, 124, a - 11), polar(300, 300, 196, a), polar(300, 300, 124, a + 11)
        rays.append(path(poly_d([p1, p2, p3])))
    s.ink(*rays)
    s.fill(s.vg([(0, "#FFE86A"), (1, "#FF9A2E")], 104, 496), *rays)
    s.solid(s.rg([(0, "#FFF8C0"), (0.5, "#FFD43B"), (1, "#FF9F1C")], 270, 260, 160), circ(300, 300, 124))
    # a happy face
    for x in (255, 345):
        s.e("path", d=f"M{x - 20},292 Q{x},268 {x + 20},292", fill="none", stroke=INK, stroke_width=10,
            stroke_linecap="round")
    s.e("path", d="M262,330 Q300,368 338,330", fill="none", stroke=INK, stroke_width=10, stroke_linecap="round")
    for x in (225, 375):
        s.e("ellipse", cx=x, cy=330, rx=20, ry=12, fill="#FF6F61", fill_opacity=0.45)
    s.shine("M214,250 Q228,214 262,196", 14, 0.75)
    s.save("illustrations/season-summer.svg")


def maple(cx, cy, R):
    half = [(-90, 1.0), (-80, 0.66), (-73, 0.74), (-60, 0.46), (-46, 0.72), (-38, 0.64), (-22, 0.98), (-9, 0.6),
            (0, 0.66), (13, 0.42), (27, 0.6), (40, 0.78), (56, 0.48), (72, 0.32), (86, 0.22)]
    right = [polar(cx, cy, R * r, a) for a, r in half]
    left = [polar(cx, cy, R * r, 180 - a) for a, r in reversed(half)]
    return right + left


def autumn():
    s = Svg(600, 600, outline=10)
    badge(s, [(0, "#FFE3A0"), (1, "#F5A04A")])
    s.line("M300,330 Q306,420 336,470", 16, "#8F5A31")
    p = maple(300, 300, 190)
    s.ink(path(poly_d(p)))
    s.fill(s.lg([(0, "#FFB347"), (0.5, "#FF6A2E"), (1, "#D8323A")], 180, 130, 420, 470), path(poly_d(p)))
    for a in (-90, -22, -158, 40, 140):
        x, y = polar(300, 300, 150 if a in (-90, -22, -158) else 110, a)
        s.e("path", d=f"M300,340 L{fmt(x)},{fmt(y)}", stroke="#B8283C", stroke_width=7, stroke_opacity=0.6,
            stroke_linecap="round")
    s.shine("M236,190 Q252,170 276,160", 12, 0.7)
    s.save("illustrations/season-autumn.svg")


def winter():
    s = Svg(600, 600, outline=10)
    badge(s, [(0, "#EAF8FF"), (1, "#7CC0F0")])
    d = ""
    for t in range(6):
        a = t * 60 - 90
        x, y = polar(300, 300, 180, a)
        d += f"M300,300 L{fmt(x)},{fmt(y)} "
        for rr, ln in ((96, 50), (146, 32)):
            bx, by = polar(300, 300, rr, a)
            for sg in (-1, 1):
                ex, ey = polar(bx, by, ln, a + sg * 48)
                d += f"M{fmt(bx)},{fmt(by)} L{fmt(ex)},{fmt(ey)} "
    s.e("path", d=d, fill="none", stroke=INK, stroke_width=24 + 20, stroke_linecap="round", stroke_linejoin="round")
    s.e("path", d=d, fill="none", stroke=s.vg([(0, "#FFFFFF"), (0.6, "#E8F6FF"), (1, "#A8DCFA")], 120, 480),
        stroke_width=24, stroke_linecap="round", stroke_linejoin="round")
    s.e("polygon", points=pts([polar(300, 300, 40, a) for a in range(-90, 270, 60)]), fill="#BFE6FF",
        stroke="#BFE6FF", stroke_width=10, stroke_linejoin="round")
    sparkle(s, 420, 170, 18)
    sparkle(s, 180, 440, 14)
    s.save("illustrations/season-winter.svg")


# ---- island quest map ------------------------------------------------------------------------------------------


def blob(cx, cy, rx, ry, wobble, n=14, seed=1, scale=1.0):
    rnd = random.Random(seed)
    out = []
    for k in range(n):
        a = 2 * math.pi * k / n
        w = 1 + rnd.uniform(-wobble, wobble)
        out.append((cx + math.cos(a) * rx * w * scale, cy + math.sin(a) * ry * w * scale))
    return out


def palm(s, x, y, h, lean):
    top = (x + lean, y - h)
    s.line(f"M{x},{y} Q{fmt(x + lean * 0.2)},{fmt(y - h * 0.5)} {fmt(top[0])},{fmt(top[1])}", h * 0.12,
           s.lg([(0, "#D8A066"), (1, "#8F5A31")], x - 20, 0, x + 20, 0))
    for k in range(4):
        yy = y - h * (0.2 + k * 0.2)
        s.e("path", d=f"M{fmt(x + lean * (0.05 + k * 0.2) - h * 0.05)},{fmt(yy)} h{fmt(h * 0.1)}", stroke=WOOD_DARK,
            stroke_width=4, stroke_opacity=0.6, stroke_linecap="round")
    fronds = [leaf_shape(top[0], top[1], h * 0.62, a, h * 0.14) for a in (-160, -115, -60, -15, 30, 150)]
    s.solid(s.vg([(0, "#8BE872"), (1, "#2E9E4E")], top[1] - h * 0.6, top[1] + h * 0.5), *fronds)
    for a in (-160, -115, -60, -15, 30, 150):
        ex, ey = polar(top[0], top[1], h * 0.5, a)
        s.e("path", d=f"M{fmt(top[0])},{fmt(top[1])} L{fmt(ex)},{fmt(ey)}", stroke="#2B7A3A", stroke_width=5,
            stroke_linecap="round", stroke_opacity=0.7)
    for dx in (-14, 12):
        s.solid("#8F5A31", circ(top[0] + dx, top[1] + 14, 13), ow=4)


def stone_pad(s, x, y, r):
    s.e("ellipse", cx=x + 6, cy=y + r * 0.5, rx=r * 1.1, ry=r * 0.55, fill=INK, fill_opacity=0.25)
    s.solid("#6F6A88", ell(x, y + r * 0.16, r, r * 0.62))
    s.e("ellipse", cx=x, cy=y, rx=r * 0.98, ry=r * 0.58, fill=s.vg([(0, "#E4E2EE"), (1, "#A9A5BE")], y - r * 0.6,
                                                                    y + r * 0.6))
    s.e("ellipse", cx=x - r * 0.3, cy=y - r * 0.22, rx=r * 0.36, ry=r * 0.14, fill="#FFFFFF", fill_opacity=0.6)


def island_steps():
    s = Svg(1080, 1600, outline=8)
    s.e("rect", x=0, y=0, width=1080, height=1600, fill=s.vg([(0, "#6FDCEB"), (0.5, "#37B5D6"), (1, "#2A86C6")],
                                                             0, 1600))
    rnd = random.Random(9)
    for _ in range(26):
        x, y = rnd.uniform(0, 1080), rnd.uniform(20, 1580)
        s.e("path", d=f"M{fmt(x)},{fmt(y)} q20,-12 40,0 q20,12 40,0", fill="none", stroke="#FFFFFF",
            stroke_opacity=0.35, stroke_width=6, stroke_linecap="round")
    cx, cy = 540, 880
    shallow = blob(cx, cy, 520, 700, 0.06, seed=2, scale=1.06)
    s.e("path", d=smooth_d(shallow, True), fill="#9BEFF0", fill_opacity=0.7)
    sand = blob(cx, cy, 500, 680, 0.06, seed=2)
    cliff = [(x, y + 34) for x, y in sand]
    s.ink(path(smooth_d(cliff, True)), path(smooth_d(sand, True)))
    s.fill("#D39657", path(smooth_d(cliff, True)))
    s.fill(s.vg([(0, "#FFF0C2"), (1, "#F2CF85")], 180, 1560), path(smooth_d(sand, True)))
    grass = blob(cx, cy - 10, 430, 600, 0.1, seed=5)
    s.solid(s.rg([(0, GRASS_TOP), (0.7, GRASS), (1, "#4FB046")], cx - 100, cy - 200, 700), path(smooth_d(grass, True)),
            ow=5)
    # the path of stepping stones, bottom to top
    stones = [(520, 1430), (320, 1290), (520, 1150), (760, 1010), (560, 880), (320, 740), (520, 600)]
    chest_at = (560, 380)
    route = stones + [chest_at]
    s.e("path", d=smooth_d(route), fill="none", stroke="#C98F4E", stroke_width=70, stroke_linecap="round",
        stroke_linejoin="round")
    s.e("path", d=smooth_d(route), fill="none", stroke="#F6DFA4", stroke_width=56, stroke_linecap="round",
        stroke_linejoin="round")
    s.e("path", d=smooth_d(route), fill="none", stroke="#FFF3CC", stroke_width=14, stroke_linecap="round",
        stroke_dasharray="2,30", stroke_opacity=0.8)
    # trees and bushes around the path
    for (x, y, h, lean) in ((200, 1010, 230, -30), (880, 720, 240, 36), (180, 470, 200, -26), (900, 1450, 190, 26),
                            (820, 430, 190, 24)):
        palm(s, x, y, h, lean)
    for (x, y) in ((700, 1240), (260, 1120), (880, 1180), (240, 620), (780, 600), (380, 430)):
        b = [circ(x - 26, y, 30), circ(x + 24, y + 2, 28), circ(x, y - 20, 34)]
        s.solid(s.vg([(0, "#8BE872"), (1, "#2E9E4E")], y - 54, y + 30), *b)
        s.e("circle", cx=x - 8, cy=y - 30, r=10, fill="#FFFFFF", fill_opacity=0.35)
    for (x, y, c) in ((420, 1330, "#FF9CC8"), (660, 1080, "#FFE36A"), (420, 960, "#FFFFFF"), (700, 760, "#FF9CC8"),
                      (400, 560, "#FFE36A"), (660, 520, "#FFFFFF")):
        flower(s, x, y, 16, c)
    for (x, y) in stones:
        stone_pad(s, x, y, 62)
    s.e("ellipse", cx=chest_at[0], cy=chest_at[1] + 70, rx=130, ry=30, fill=INK, fill_opacity=0.25)
    chest(s, chest_at[0], chest_at[1], 200)
    for (x, y, r) in ((420, 300, 20), (700, 290, 16), (660, 230, 12)):
        sparkle(s, x, y, r, "#FFF6C0")
    s.save("illustrations/island-steps.svg")
    ANCHORS["island-steps"] = {"size": [1080, 1600], "stones": [list(p) for p in stones], "chest": list(chest_at)}


# ---- ancient climb ---------------------------------------------------------------------------------------------


def ledge(s, x, y, w):
    """A stone slab sticking out of the mountain; climbers stand at (x, y)."""
    s.solid("#6E5A4E", rect(x - w / 2, y - 6, w, 40, 14))
    s.e("rect", x=x - w / 2, y=y - 18, width=w, height=34, rx=14, fill=s.vg([(0, "#F2DDB8"), (1, "#C9A27A")],
                                                                             y - 18, y + 16), stroke=INK,
        stroke_width=6)
    for k in (0.3, 0.62):
        s.e("path", d=f"M{fmt(x - w / 2 + w * k)},{fmt(y + 18)} v14", stroke=INK, stroke_width=4, stroke_opacity=0.5)
    s.shine(f"M{fmt(x - w / 2 + 18)},{fmt(y - 10)} H{fmt(x - w / 2 + w * 0.45)}", 6, 0.6)


def column(s, x, y, h, broken=True):
    shaft = rect(x - 22, y - h, 44, h, 4)
    s.solid(s.lg([(0, "#F6E7CA"), (1, "#BFA07E")], x - 22, 0, x + 22, 0), shaft, ow=5)
    for dx in (-8, 8):
        s.e("path", d=f"M{x + dx},{fmt(y - h + 10)} V{y - 6}", stroke="#A88762", stroke_width=4)
    s.solid("#E2CBA4", rect(x - 32, y - 16, 64, 18, 5), ow=5)
    if broken:
        s.solid("#E2CBA4", path(f"M{x - 24},{y - h + 2} L{x - 10},{y - h - 14} L{x + 4},{y - h - 4} L{x + 24},{y - h - 18} "
                                f"L{x + 24},{y - h + 2} Z"), ow=5)
    else:
        s.solid("#E2CBA4", rect(x - 34, y - h - 20, 68, 22, 5), ow=5)


def ancient_climb():
    s = Svg(1080, 1800, outline=8)
    # far peaks
    s.e("path", d="M-20,1800 L-20,1060 Q80,900 170,820 Q200,800 230,830 Q330,960 460,1800 Z", fill="#4A6AA8",
        fill_opacity=0.75, stroke=INK, stroke_width=6, stroke_opacity=0.5)
    s.e("path", d="M620,1800 Q760,1100 880,900 Q910,860 940,890 Q1030,990 1100,1120 L1100,1800 Z", fill="#4A6AA8",
        fill_opacity=0.75, stroke=INK, stroke_width=6, stroke_opacity=0.5)
    for (x, y) in ((170, 820), (910, 880)):
        s.e("path", d=f"M{x - 50},{y + 50} Q{x - 20},{y + 5} {x},{y - 2} Q{x + 24},{y + 5} {x + 50},{y + 50} "
                      f"Q{x + 20},{y + 36} {x},{y + 52} Q{x - 20},{y + 36} {x - 50},{y + 50} Z",
            fill="#FFFFFF", fill_opacity=0.85)
    mountain = ("M-10,1800 L60,1500 Q140,1300 230,1160 Q300,1030 320,880 Q360,700 430,520 Q480,360 520,240 "
                "Q545,190 570,240 Q640,380 700,560 Q760,760 800,900 Q840,1080 930,1250 Q1030,1450 1090,1800 Z")
    s.solid(s.lg([(0, "#E7C79A"), (0.5, "#B78A64"), (1, "#7E5A48")], 200, 400, 900, 1400), path(mountain))
    # the shaded right flank
    s.e("path", d=("M545,200 Q640,380 700,560 Q760,760 800,900 Q840,1080 930,1250 Q1030,1450 1090,1800 L760,1800 "
                   "Q700,1500 690,1200 Q660,900 620,700 Q580,480 545,200 Z"), fill="#5A3E34", fill_opacity=0.35)
    # carved blocks and cracks
    rnd = random.Random(6)
    for _ in range(26):
        x, y = rnd.uniform(150, 930), rnd.uniform(500, 1740)
        if abs(x - 540) > (y - 200) * 0.42:
            continue
        w = rnd.uniform(50, 90)
        s.e("rect", x=x, y=y, width=w, height=w * 0.5, rx=8, fill="none", stroke="#5A3E34", stroke_width=5,
            stroke_opacity=0.35)
    # snow on the peak
    s.e("path", d="M468,390 Q500,300 520,240 Q545,190 570,240 Q600,300 630,390 Q600,370 580,400 Q560,360 540,395 "
                  "Q515,360 498,400 Q485,380 468,390 Z", fill="#FFFFFF", stroke=INK, stroke_width=6,
        stroke_linejoin="round")
    ledges = [(270, 1620, 230), (740, 1470, 230), (330, 1300, 220), (730, 1130, 210), (380, 960, 200),
              (690, 800, 190), (430, 650, 180), (630, 500, 160)]
    route = [(x, y) for x, y, _ in ledges] + [(540, 300)]
    # carved stair path between ledges
    s.e("path", d=smooth_d(route), fill="none", stroke="#5A3E34", stroke_width=46, stroke_opacity=0.45,
        stroke_linecap="round")
    s.e("path", d=smooth_d(route), fill="none", stroke="#F0D7AE", stroke_width=30, stroke_dasharray="22,14",
        stroke_linecap="butt")
    # ruins: columns, an arch and vines
    column(s, 120, 1560, 150)
    column(s, 900, 1420, 120)
    column(s, 200, 1240, 110, broken=False)
    column(s, 880, 1060, 140)
    arch = ("M520,1230 V1120 Q520,1040 600,1040 Q680,1040 680,1120 V1230 H640 V1124 Q640,1080 600,1080 "
            "Q560,1080 560,1124 V1230 Z")
    s.solid(s.vg([(0, "#F6E7CA"), (1, "#BFA07E")], 1040, 1230), path(arch), ow=6)
    s.e("path", d="M560,1230 V1124 Q560,1080 600,1080 Q640,1080 640,1124 V1230 Z", fill="#3A2630", fill_opacity=0.8)
    for vx, vy, ln in ((330, 1000, 180), (770, 860, 160), (470, 700, 140)):
        d = f"M{vx},{vy} q-20,{ln * 0.3} 0,{ln * 0.5} q20,{ln * 0.25} 0,{ln * 0.5}"
        s.line(d, 8, "#3FAE46", ow=3)
        for k in range(4):
            lx, ly = vx + (12 if k % 2 else -12), vy + ln * (0.15 + k * 0.22)
            s.solid("#5FD35A", P_ellipse(lx, ly, 14, 8, 30 if k % 2 else -30), ow=3)
    for x, y, w in ledges:
        ledge(s, x, y, w)
    # the summit platform and flag
    s.solid(s.vg([(0, "#F6E7CA"), (1, "#BFA07E")], 270, 330), rect(450, 290, 180, 44, 12))
    s.e("rect", x=470, y=300, width=140, height=8, rx=4, fill="#FFFFFF", fill_opacity=0.5)
    s.line("M540,292 V120", 10, "#8F5A31")
    flag = path("M546,122 Q600,110 650,132 Q620,150 650,176 Q600,160 546,176 Z")
    s.solid(s.vg(RED, 110, 180), flag)
    s.e("circle", cx=540, cy=116, r=12, fill=s.vg(GOLD, 104, 128), stroke=INK, stroke_width=5)
    for x, y, rx in ((170, 560, 120), (930, 420, 110), (120, 1080, 100), (960, 1290, 90)):
        for dx, dy, r in ((-rx * 0.5, 10, rx * 0.45), (0, -10, rx * 0.55), (rx * 0.5, 12, rx * 0.4)):
            s.e("circle", cx=x + dx, cy=y + dy, r=r, fill="#FFFFFF", fill_opacity=0.22)
    s.save("illustrations/ancient-climb.svg")
    ANCHORS["ancient-climb"] = {"size": [1080, 1800], "ledges": [[x, y] for x, y, _ in ledges], "summit": [540, 290]}


if __name__ == "__main__":
    menu_island()
    loading()
    game_loading()
    spring()
    summer()
    autumn()
    winter()
    island_steps()
    ancient_climb()
    with open(os.path.join(ROOT, "illustrations", "anchors.json"), "w") as f:
        json.dump(ANCHORS, f, indent=1)
        f.write("\n")
