#!/usr/bin/env python3
"""Writes the board-feature pictures under assets/art/features/ (256 x 256 each): every obstacle and Vorn feature
drawn big on a cream path tile, for the feature catalogue and the new-feature pop-up. Same palette, ink outline and
Vorn drawing as the other pictures."""
import math

from art import (BLUE, GOLD, GOLD_DARK, INK, PURPLE, RED, SILVER, VORN, WOOD, WOOD_DARK, WOOD_LIGHT, Svg, arc,
                 circ, ell, fmt, path, polar, poly_d, rect, ring_path, smooth_d, sparkle, vorn)

VORN.setdefault("grey", ("#E2E2EA", "#A9A8B8", "#75738A"))
STEEL = [(0, "#F4F6FA"), (0.5, "#B9C2D2"), (1, "#7D879C")]
STONE = [(0, "#D9D6E0"), (0.5, "#A9A5B5"), (1, "#77728A")]
ICE = [(0, "#E9FBFF", 0.85), (0.5, "#AEE6FA", 0.72), (1, "#7FCBEA", 0.8)]
MUD = "#7A4A2B"


def new():
    s = Svg(256, 256, outline=7)
    # the board's path tile, drawn at icon size with an ink edge so it stands on any page
    s.e("rect", x=8, y=8, width=240, height=240, rx=36, fill=INK)
    s.e("rect", x=14, y=14, width=228, height=228, rx=31, fill="#E6CFA4")
    s.e("rect", x=14, y=14, width=228, height=218, rx=31, fill=s.vg([(0, "#FFFCF2"), (1, "#FFF4DC")], 14, 232))
    s.e("rect", x=46, y=22, width=164, height=9, rx=4.5, fill="#FFFFFF", fill_opacity=0.6)
    return s


def layer_badge(s, x, y, n, r=30):
    """A round red badge with n stacked layers, the sign of a stacked Vorn."""
    s.e("circle", cx=x, cy=y, r=r + s.ow, fill=INK)
    s.e("circle", cx=x, cy=y, r=r, fill=s.vg(RED, y - r, y + r))
    s.shine(arc(x, y, r * 0.78, 200, 255), r * 0.16, 0.7)
    h = r * 0.26
    top = y - (n - 1) * h * 0.55
    for k in reversed(range(n)):
        cy = top + k * h * 1.1
        d = poly_d([(x - r * 0.55, cy), (x, cy - h), (x + r * 0.55, cy), (x, cy + h)])
        s.e("path", d=d, fill="#FFFFFF", stroke="#B8283C", stroke_width=2.5, stroke_linejoin="round")


def digit_badge(s, x, y, digit, r=28, paint=None):
    """A round badge with a Persian digit drawn as a stroke (the game speaks Persian first)."""
    s.e("circle", cx=x, cy=y, r=r + s.ow, fill=INK)
    s.e("circle", cx=x, cy=y, r=r, fill=paint or s.vg(BLUE, y - r, y + r))
    s.shine(arc(x, y, r * 0.78, 200, 255), r * 0.16, 0.7)
    k = r / 28
    if digit == 2:
        d = (f"M{fmt(x + 1 * k)},{fmt(y + 17 * k)} L{fmt(x - 3 * k)},{fmt(y - 8 * k)} "
             f"Q{fmt(x - 5 * k)},{fmt(y - 16 * k)} {fmt(x + 1 * k)},{fmt(y - 10 * k)} "
             f"Q{fmt(x + 7 * k)},{fmt(y - 4 * k)} {fmt(x + 11 * k)},{fmt(y - 16 * k)}")
    else:
        d = (f"M{fmt(x - 2 * k)},{fmt(y + 17 * k)} L{fmt(x - 7 * k)},{fmt(y - 8 * k)} "
             f"Q{fmt(x - 8 * k)},{fmt(y - 16 * k)} {fmt(x - 3 * k)},{fmt(y - 9 * k)} "
             f"Q{fmt(x + 1 * k)},{fmt(y - 4 * k)} {fmt(x + 3 * k)},{fmt(y - 14 * k)} "
             f"Q{fmt(x + 5 * k)},{fmt(y - 4 * k)} {fmt(x + 9 * k)},{fmt(y - 8 * k)} "
             f"Q{fmt(x + 12 * k)},{fmt(y - 11 * k)} {fmt(x + 13 * k)},{fmt(y - 17 * k)}")
    s.e("path", d=d, fill="none", stroke="#FFFFFF", stroke_width=6 * k, stroke_linecap="round",
        stroke_linejoin="round")


def hole_top(s, cx, cy, r, ring=None, colour="purple"):
    """A board hole seen from above: a thick coloured rim round a dark inside."""
    s.e("circle", cx=cx, cy=cy, r=r + s.ow, fill=INK)
    if ring is None:
        light, base, shade = VORN[colour]
        ring = s.lg([(0, light), (0.5, base), (1, shade)], cx - r, cy - r, cx + r, cy + r)
    s.e("circle", cx=cx, cy=cy, r=r, fill=ring)
    ri = r * 0.66
    s.e("circle", cx=cx, cy=cy, r=ri + 3, fill=INK)
    s.e("circle", cx=cx, cy=cy, r=ri, fill=s.rg([(0, "#05030D"), (0.75, "#140C28"), (1, "#3A2A52")], cx + ri * 0.2,
                                                    cy + ri * 0.25, ri * 1.1))
    s.shine(arc(cx, cy, r * 0.84, 195, 255), r * 0.1, 0.6)


def arrow_d(x0, y0, x1, y1, head):
    """A fat arrow outline from (x0, y0) to (x1, y1)."""
    L = math.hypot(x1 - x0, y1 - y0)
    ux, uy = (x1 - x0) / L, (y1 - y0) / L
    nx, ny = -uy, ux
    w = head * 0.42
    bx, by = x1 - ux * head, y1 - uy * head
    p = [(x0 + nx * w, y0 + ny * w), (bx + nx * w, by + ny * w), (bx + nx * head, by + ny * head), (x1, y1),
         (bx - nx * head, by - ny * head), (bx - nx * w, by - ny * w), (x0 - nx * w, y0 - ny * w)]
    return poly_d(p)


def fat_arrow(s, x0, y0, x1, y1, head, paint="#FFFFFF"):
    a = path(arrow_d(x0, y0, x1, y1, head))
    s.ink(a, ow=s.ow * 0.8)
    s.fill(paint, a)


# ---- the pictures ----------------------------------------------------------------------------------------------


def colored_path():
    s = new()
    light, base, shade = VORN["purple"]
    # the tinted cell and its colour stripe across the way a Vorn walks
    s.e("rect", x=40, y=40, width=176, height=176, rx=26, fill=INK)
    s.e("rect", x=46, y=46, width=164, height=164, rx=21, fill=s.vg([(0, "#EADCFF"), (1, "#C9B0F2")], 46, 210))
    s.e("rect", x=62, y=54, width=132, height=8, rx=4, fill="#FFFFFF", fill_opacity=0.6)
    band = rect(46, 100, 164, 56, 0)
    s.fill(s.vg([(0, light), (0.5, base), (1, shade)], 100, 156), band)
    s.e("path", d="M46,100 H210 M46,156 H210", stroke=INK, stroke_width=6)
    for x in (84, 128, 172):
        s.e("path", d=f"M{x - 14},{114} L{x + 2},{128} L{x - 14},{142}", fill="none", stroke="#FFFFFF",
            stroke_width=9, stroke_linecap="round", stroke_linejoin="round", stroke_opacity=0.9)
    # a paint drop: this path only lets Vorns of its colour through
    drop = path("M196,150 C196,150 226,186 226,204 A30,30 0 0 1 166,204 C166,186 196,150 196,150 Z")
    s.solid(s.vg([(0, light), (1, shade)], 150, 234), drop)
    s.shine("M182,196 Q182,186 188,180", 7, 0.8)
    s.save("features/colored-path.svg")


def colored_stone():
    s = new()
    light, base, shade = VORN["cyan"]
    block = rect(40, 44, 176, 172, 30)
    s.solid(s.vg([(0, light), (0.5, base), (1, shade)], 44, 216), block)
    s.e("rect", x=52, y=52, width=152, height=140, rx=22, fill="#FFFFFF", fill_opacity=0.18)
    # a faceted gem set in the stone
    c = (128, 126)
    outer = [polar(*c, 62, a) for a in range(-90, 270, 60)]
    inner = [polar(*c, 32, a) for a in range(-90, 270, 60)]
    s.solid(s.lg([(0, "#E6FDFF"), (0.5, "#7EE8FA"), (1, "#1A8FBC")], 70, 70, 190, 190), path(poly_d(outer)))
    tones = ["#C8F8FF", "#9FEFFC", "#3FC2E6", "#1B8DBA", "#3AB0DA", "#B3F4FF"]
    for k in range(6):
        s.e("path", d=poly_d([outer[k], outer[(k + 1) % 6], inner[(k + 1) % 6], inner[k]]), fill=tones[k],
            stroke=INK, stroke_width=3, stroke_linejoin="round")
    s.e("path", d=poly_d(inner), fill="#E9FDFF", stroke=INK, stroke_width=3, stroke_linejoin="round")
    s.e("path", d="M112,108 L124,100", stroke="#FFFFFF", stroke_width=6, stroke_linecap="round")
    sparkle(s, 176, 82, 13)
    s.shine("M58,82 V64 Q58,58 66,58 H86", 8, 0.75)
    s.save("features/colored-stone.svg")


def connected_character():
    s = new()
    # the link first, so both Vorns lie over its ends
    for y in (104, 150):
        s.e("ellipse", cx=128, cy=y, rx=15, ry=27, fill="none", stroke=INK, stroke_width=12 + 2 * s.ow)
    for y in (104, 150):
        s.e("ellipse", cx=128, cy=y, rx=15, ry=27, fill="none", stroke=s.vg(GOLD, y - 27, y + 27), stroke_width=12)
        s.shine(f"M{118},{y - 14} Q{120},{y - 22} {126},{y - 24}", 4, 0.8)
    vorn(s, [(52, 80), (108, 72), (150, 76), (200, 80)], 50, "red")
    vorn(s, [(56, 178), (110, 186), (152, 182), (202, 176)], 50, "cyan")
    s.save("features/connected-character.svg")


def crate():
    s = new()
    x0, y0, w = 44, 44, 168
    s.solid(s.vg(WOOD, y0, y0 + w), rect(x0, y0, w, w, 16))
    # planks
    for k in range(1, 4):
        x = x0 + w * k / 4
        s.e("path", d=f"M{x},{y0 + 24} V{y0 + w - 24}", stroke=WOOD_DARK, stroke_width=4, stroke_opacity=0.7)
    # the frame and its brace
    fr = s.vg([(0, "#E3AB6E"), (1, "#9A6236")], y0, y0 + w)
    s.e("path", d=f"M{x0 + 12},{y0 + 12} H{x0 + w - 12} V{y0 + w - 12} H{x0 + 12} Z", fill="none", stroke=INK,
        stroke_width=30, stroke_linejoin="round")
    s.e("path", d=f"M{x0 + 12},{y0 + 12} H{x0 + w - 12} V{y0 + w - 12} H{x0 + 12} Z", fill="none", stroke=fr,
        stroke_width=20, stroke_linejoin="round")
    s.line(f"M{x0 + 30},{y0 + w - 30} L{x0 + w - 30},{y0 + 30}", 20, fr, cap="butt")
    for (x, y) in ((x0 + 12, y0 + 12), (x0 + w - 12, y0 + 12), (x0 + 12, y0 + w - 12), (x0 + w - 12, y0 + w - 12)):
        s.e("circle", cx=x, cy=y, r=5.5, fill=s.vg(SILVER, y - 6, y + 6), stroke=INK, stroke_width=2.5)
    s.shine(f"M{x0 + 30},{y0 + 8} H{x0 + w - 40}", 5, 0.5)
    s.e("path", d=f"M{x0 + 54},{y0 + 62} q10,4 18,0 M{x0 + 104},{y0 + 120} q10,4 18,0", fill="none",
        stroke=WOOD_DARK, stroke_width=3, stroke_linecap="round", stroke_opacity=0.7)
    s.save("features/crate.svg")


def mud(s, x, y, r, seed):
    n = 9
    p = []
    for k in range(n):
        rr = r * (1.0 if k % 2 == 0 else 0.72 + 0.12 * ((seed + k) % 3))
        p.append(polar(x, y, rr, seed * 17 + k * 360 / n))
    d = smooth_d(p, closed=True)
    s.e("path", d=d, fill=INK)
    s.e("path", d=d, fill=MUD, transform="translate(0 0)")
    s.e("circle", cx=x - r * 0.3, cy=y - r * 0.3, r=r * 0.25, fill="#A87044")


def dirty_character():
    s = new()
    vorn(s, [(54, 190), (80, 120), (150, 150), (196, 76)], 58, "yellow")
    mud(s, 78, 138, 15, 1)
    mud(s, 128, 146, 12, 2)
    mud(s, 66, 184, 9, 3)
    mud(s, 164, 130, 10, 4)
    for (x, y, r) in ((206, 170, 10), (222, 148, 6), (44, 104, 7)):
        s.e("circle", cx=x, cy=y, r=r + 3, fill=INK)
        s.e("circle", cx=x, cy=y, r=r, fill=MUD)
    s.save("features/dirty-character.svg")


def ice_block(s, x, y, w, h, r=28, opacity=1.0):
    # the opacity goes into the stops: the rasteriser ignores fill-opacity on a gradient
    stops = [(o, c, a * opacity) for o, c, a in ICE]
    s.e("rect", x=x, y=y, width=w, height=h, rx=r, fill=s.vg(stops, y, y + h), stroke=INK, stroke_width=s.ow)
    s.e("rect", x=x + 8, y=y + 8, width=w - 16, height=h - 20, rx=r - 6, fill="none", stroke="#FFFFFF",
        stroke_opacity=0.75, stroke_width=4)
    s.e("path", d=f"M{x + 22},{y + 62} L{x + 62},{y + 22} M{x + 26},{y + 96} L{x + 92},{y + 30}", stroke="#FFFFFF",
        stroke_opacity=0.85, stroke_width=10, stroke_linecap="round")
    s.e("path", d=f"M{x + w - 40},{y + h - 4} L{x + w - 50},{y + h - 34} L{x + w - 30},{y + h - 54} "
                  f"L{x + w - 42},{y + h - 78} M{x + w - 50},{y + h - 34} L{x + w - 76},{y + h - 28}",
        fill="none", stroke="#3F8FBC", stroke_opacity=0.75, stroke_width=4, stroke_linecap="round",
        stroke_linejoin="round")


def frozen_character():
    s = new()
    vorn(s, [(64, 170), (110, 132), (150, 150), (190, 100)], 52, "green")
    ice_block(s, 30, 40, 196, 176)
    digit_badge(s, 206, 206, 2)
    s.save("features/frozen-character.svg")


def frozen_hole():
    s = new()
    hole_top(s, 128, 128, 80, colour="red")
    ice_block(s, 38, 38, 180, 180, 40, 0.55)
    sparkle(s, 194, 70, 14)
    s.save("features/frozen-hole.svg")


def hidden_character():
    s = new()
    vorn(s, [(50, 200), (92, 170), (150, 196), (200, 160)], 52, "grey", smile=False)
    # a question mark as one thick stroke and a dot
    q = "M96,68 Q96,30 130,30 Q164,30 164,62 Q164,84 140,94 Q128,100 128,116"
    s.line(q, 24, "#FFFFFF", ow=s.ow)
    s.e("path", d=q, fill="none", stroke="#8F8AA6", stroke_width=8, stroke_linecap="round",
        transform="translate(3 4)", stroke_opacity=0.45)
    s.e("circle", cx=128, cy=146, r=14 + s.ow, fill=INK)
    s.e("circle", cx=128, cy=146, r=14, fill="#FFFFFF")
    s.save("features/hidden-character.svg")


def key_shape(s, cx, cy, scale, rot):
    s.g(f"translate({fmt(cx)} {fmt(cy)}) rotate({fmt(rot)}) scale({scale:.3f}) translate(-64 -64)")
    bow = path(ring_path(34, 64, 22) + " " + ring_path(34, 64, 8.5), fill_rule="evenodd")
    parts = [rect(50, 57, 66, 14, 5), rect(99, 64, 13, 24, 4), rect(81, 64, 11, 18, 4), bow]
    s.ink(*parts, ow=s.ow / scale)
    s.fill(s.vg(GOLD, 40, 90), *parts)
    s.shine("M20,56 A16,16 0 0 1 32,47", 5, 0.8)
    s.shine("M58,61 H100", 4, 0.6)
    s.end()


def key_lock():
    s = new()
    # the padlock
    s.line("M116,116 V86 A34,34 0 0 1 184,86 V116", 18, s.vg(STEEL, 50, 120), cap="butt")
    s.shine("M124,96 V88 A26,26 0 0 1 140,62", 4, 0.8)
    body = rect(94, 106, 112, 100, 22)
    s.solid(s.vg(GOLD, 106, 206), body)
    s.e("circle", cx=150, cy=144, r=12, fill=WOOD_DARK)
    s.e("path", d="M150,148 V176", stroke=WOOD_DARK, stroke_width=11, stroke_linecap="round")
    s.shine("M110,122 H140", 7, 0.8)
    s.e("path", d="M104,194 H196", stroke=GOLD_DARK, stroke_width=5, stroke_linecap="round", stroke_opacity=0.6)
    # the key, in front and lower left
    key_shape(s, 84, 168, 1.05, -40)
    sparkle(s, 58, 66, 14)
    s.save("features/key-lock.svg")


def box_shape(s, x, y, w):
    s.solid(s.vg([(0, "#F2C98A"), (1, "#C98E4E")], y, y + w), rect(x, y, w, w, 12))
    s.e("rect", x=x + w * 0.38, y=y, width=w * 0.24, height=w, fill="#E9D7B0", stroke=INK, stroke_width=3)
    s.e("path", d=f"M{x + 8},{y + w - 10} H{x + w * 0.3}", stroke="#A56F37", stroke_width=4, stroke_linecap="round")
    s.shine(f"M{x + 10},{y + 12} V{y + w * 0.45}", 5, 0.6)


def movable_box():
    s = new()
    box_shape(s, 84, 84, 88)
    green = s.vg([(0, "#9AF07E"), (1, "#2B8A3A")], 20, 236)
    fat_arrow(s, 128, 74, 128, 26, 24, green)
    fat_arrow(s, 128, 182, 128, 230, 24, green)
    fat_arrow(s, 74, 128, 26, 128, 24, green)
    fat_arrow(s, 182, 128, 230, 128, 24, green)
    s.save("features/movable-box.svg")


def multi_hole():
    s = new()
    cx, cy, r = 128, 128, 86
    s.e("circle", cx=cx, cy=cy, r=r + s.ow, fill=INK)
    cols = ["red", "yellow", "green", "cyan", "purple", "pink"]
    for k, c in enumerate(cols):
        a0, a1 = -90 + k * 60, -90 + (k + 1) * 60
        light, base, shade = VORN[c]
        p0, p1 = polar(cx, cy, r, a0), polar(cx, cy, r, a1)
        d = f"M{cx},{cy} L{fmt(p0[0])},{fmt(p0[1])} A{r},{r} 0 0 1 {fmt(p1[0])},{fmt(p1[1])} Z"
        s.e("path", d=d, fill=s.lg([(0, light), (1, shade)], cx - r, cy - r, cx + r, cy + r))
        s.e("path", d=f"M{cx},{cy} L{fmt(p0[0])},{fmt(p0[1])}", stroke=INK, stroke_width=3)
    ri = r * 0.6
    s.e("circle", cx=cx, cy=cy, r=ri + 4, fill=INK)
    s.e("circle", cx=cx, cy=cy, r=ri, fill=s.rg([(0, "#05030D"), (0.75, "#140C28"), (1, "#3A2A52")], cx + 10,
                                                  cy + 12, ri * 1.1))
    s.shine(arc(cx, cy, r * 0.86, 200, 250), 8, 0.6)
    s.save("features/multi-hole.svg")


def permanent_hole():
    s = new()
    cx, cy, r = 128, 128, 88
    hole_top(s, cx, cy, r, ring=s.lg(GOLD, cx - r, cy - r, cx + r, cy + r))
    s.e("circle", cx=cx, cy=cy, r=r * 0.66 + 9, fill="none", stroke=GOLD_DARK, stroke_width=3, stroke_opacity=0.8)
    for k in range(8):
        x, y = polar(cx, cy, r * 0.83, k * 45 + 22.5)
        s.e("circle", cx=x, cy=y, r=8, fill=s.vg(SILVER, y - 8, y + 8), stroke=INK, stroke_width=3)
        s.e("circle", cx=x - 2, cy=y - 2.5, r=2.5, fill="#FFFFFF")
    s.save("features/permanent-hole.svg")


def scissor_rope():
    s = new()
    # the rope across the path, cut in the middle
    for (d, x0, x1) in (("M18,150 Q60,162 106,154", 18, 106), ("M150,156 Q196,162 238,150", 150, 238)):
        s.line(d, 20, "#D9A560", cap="butt")
        for x in range(x0 + 8, x1 - 4, 14):
            y = 150 + 8 * math.sin((x - 18) / 220 * math.pi)
            s.e("path", d=f"M{x - 5},{fmt(y - 6)} L{x + 5},{fmt(y + 10)}", stroke="#9A6A34", stroke_width=4,
                stroke_linecap="round")
        s.shine(d, 4, 0.45)
    for (x, y) in ((106, 154), (150, 156)):
        s.e("path", d=f"M{x},{y - 10} l{-4 if x < 128 else 4},6 l{4 if x < 128 else -4},6 "
                      f"l{-4 if x < 128 else 4},6", fill="none", stroke="#F1D3A0", stroke_width=4,
            stroke_linecap="round")
    # the scissors over the cut
    # upside down, so the open blades close on the rope
    s.g("translate(128 100) rotate(180) scale(1.3) translate(-64 -72)")
    o = s.ow / 1.3
    blade_l = path("M54,86 L58,62 Q70,36 96,12 Q88,44 72,70 Z")
    blade_r = path("M74,86 L70,62 Q58,36 32,12 Q40,44 56,70 Z")
    s.ink(blade_l, blade_r, ow=o)
    for x in (44, 84):
        s.e("path", d=ring_path(x, 98, 14), fill="none", stroke=INK, stroke_width=10 + 2 * o)
    st = s.vg(STEEL, 12, 86)
    s.fill(st, blade_r, blade_l)
    s.e("path", d="M88,22 Q78,42 68,60", fill="none", stroke="#FFFFFF", stroke_width=3.5, stroke_linecap="round",
        stroke_opacity=0.9)
    red = s.vg(RED, 82, 114)
    for x in (44, 84):
        s.e("path", d=ring_path(x, 98, 14), fill="none", stroke=red, stroke_width=10)
    s.e("circle", cx=64, cy=72, r=5.5, fill="#5B6478", stroke=INK, stroke_width=2.5)
    s.end()
    s.save("features/scissor-rope.svg")


def sliding_gate():
    s = new()
    rail = s.vg(STEEL, 0, 1)
    for y in (64, 196):
        s.solid(s.vg(STEEL, y - 8, y + 8), rect(26, y - 8, 204, 16, 8))
    # the gate panel with its bars, sitting on the rails
    x0, x1 = 100, 206
    frame = s.vg([(0, "#FF9C98"), (0.5, "#F2535C"), (1, "#C02E45")], 52, 208)
    s.e("rect", x=x0, y=52, width=x1 - x0, height=156, rx=12, fill=INK)
    s.e("rect", x=x0 + s.ow, y=52 + s.ow, width=x1 - x0 - 2 * s.ow, height=156 - 2 * s.ow, rx=8, fill=frame)
    s.e("rect", x=x0 + 20, y=76, width=x1 - x0 - 40, height=108, rx=6, fill="#5A3A56")
    for k in range(4):
        x = x0 + 28 + k * (x1 - x0 - 56) / 3
        s.e("rect", x=x - 5, y=76, width=10, height=108, fill=rail, stroke=INK, stroke_width=2.5)
    s.shine(f"M{x0 + 10},{66} H{x1 - 30}", 5, 0.7)
    for y in (64, 196):
        for x in (x0 + 18, x1 - 18):
            s.e("circle", cx=x, cy=y, r=10, fill=s.vg(SILVER, y - 10, y + 10), stroke=INK, stroke_width=3.5)
    # the way it slides
    for (y, L) in ((104, 44), (130, 56), (156, 44)):
        s.e("path", d=f"M{88 - L},{y} H88", stroke=INK, stroke_width=8, stroke_linecap="round", stroke_opacity=0.55)
    s.save("features/sliding-gate.svg")


def stacked(n, name):
    s = new()
    layers = [("purple", -30), ("yellow", -14), ("red", 0)] if n == 3 else [("cyan", -18), ("red", 0)]
    base_y = 150 if n == 3 else 144
    step = 40 if n == 3 else 56
    for k, (c, dx) in enumerate(layers):
        y = base_y - (len(layers) - 1 - k) * step
        front = k == len(layers) - 1
        vorn(s, [(54 - dx * 0.3, y + 6), (110, y - 4), (160, y + 2), (196 + dx * 0.2, y - 6)], 50, c,
             smile=front, eyes=front)
    layer_badge(s, 200, 200, n, 32)
    s.save(f"features/{name}.svg")


def stone_wall():
    s = new()
    block = rect(38, 42, 180, 174, 26)
    s.solid(s.vg(STONE, 42, 216), block)
    s.e("path", d="M50,92 V70 Q50,54 66,54 H150", fill="none", stroke="#FFFFFF", stroke_width=8,
        stroke_linecap="round", stroke_opacity=0.65)
    s.e("path", d="M56,202 H200 Q206,202 206,190 V120", fill="none", stroke="#5E5970", stroke_width=7,
        stroke_linecap="round", stroke_opacity=0.55)
    # cracks
    for d in ("M120,42 L112,78 L132,100 L118,132 L136,158", "M132,100 L170,112 L188,96",
              "M118,132 L80,146 L70,176", "M172,216 L164,186 L188,170"):
        s.e("path", d=d, fill="none", stroke=INK, stroke_width=6, stroke_linecap="round", stroke_linejoin="round")
        s.e("path", d=d, fill="none", stroke="#E9E6F0", stroke_width=2, stroke_linecap="round",
            stroke_linejoin="round", transform="translate(-2.5 -2)", stroke_opacity=0.8)
    for (x, y, r) in ((72, 110, 6), (170, 150, 5), (90, 186, 4), (186, 72, 5)):
        s.e("circle", cx=x, cy=y, r=r, fill="#7A748C", fill_opacity=0.6)
    s.save("features/stone-wall.svg")


def straight_character():
    s = new()
    # a two-way straight arrow: this Vorn only moves in a line
    a = path(poly_d([(30, 84), (66, 50), (66, 70), (190, 70), (190, 50), (226, 84), (190, 118), (190, 98),
                     (66, 98), (66, 118)]))
    s.ink(a, ow=s.ow * 0.9)
    s.fill(s.vg([(0, "#FFEE8A"), (1, "#F29A1F")], 50, 118), a)
    s.shine("M74,78 H182", 5, 0.7)
    vorn(s, [(48, 176), (100, 176), (150, 176), (204, 176)], 58, "orange")
    s.save("features/straight-character.svg")


def stopwatch(s, cx, cy, r):
    k = r / 46
    s.g(f"translate({fmt(cx)} {fmt(cy)}) scale({k:.3f}) translate(-64 -72)")
    o = s.ow / k
    parts = [rect(52, 10, 24, 14, 5), rect(58, 20, 12, 10), rect(92, 26, 14, 12, 4, transform="rotate(45 99 32)"),
             circ(64, 72, 46)]
    s.ink(*parts, ow=o)
    s.fill(s.vg([(0, "#FFD27A"), (1, "#F08A1E")], 10, 38), *parts[:3])
    s.fill(s.vg([(0, "#FFCB5A"), (0.6, "#FF9A2E"), (1, "#E0761A")], 26, 118), parts[3])
    s.e("circle", cx=64, cy=72, r=34, fill="#FFFDF4", stroke="#D2711A", stroke_width=3)
    for t in range(12):
        x0, y0 = polar(64, 72, 28, t * 30 - 90)
        x1, y1 = polar(64, 72, 24 if t % 3 else 21, t * 30 - 90)
        s.e("line", x1=x0, y1=y0, x2=x1, y2=y1, stroke="#C9B89A", stroke_width=3, stroke_linecap="round")
    s.e("path", d="M64,72 L64,50 M64,72 L79,80", stroke=INK, stroke_width=6, stroke_linecap="round", fill="none")
    s.e("circle", cx=64, cy=72, r=5, fill="#EE4752", stroke=INK, stroke_width=2)
    s.shine(arc(64, 72, 40, 200, 250), 5, 0.7)
    s.end()


def time_bonus():
    s = new()
    vorn(s, [(40, 196), (96, 184), (150, 196), (206, 170)], 56, "blue")
    stopwatch(s, 118, 98, 60)
    # a plus: the segment gives time back
    plus = path("M196,44 h14 v20 h20 v14 h-20 v20 h-14 v-20 h-20 v-14 h20 Z")
    s.ink(plus, ow=s.ow * 0.8)
    s.fill(s.vg([(0, "#9AF07E"), (1, "#2B8A3A")], 44, 98), plus)
    s.save("features/time-bonus.svg")


if __name__ == "__main__":
    colored_path()
    colored_stone()
    connected_character()
    crate()
    dirty_character()
    frozen_character()
    frozen_hole()
    hidden_character()
    key_lock()
    movable_box()
    multi_hole()
    permanent_hole()
    scissor_rope()
    sliding_gate()
    stacked(2, "stacked-character")
    stacked(3, "multi-stacked-character")
    stone_wall()
    straight_character()
    time_bonus()
