#!/usr/bin/env python3
"""Writes the board's cell pictures under assets/art/board/: path tiles, the auto-tiled wood blocks, holes and
their states, and the small particles of the board.

A block picture is named by the mask of its joined neighbours (Up 1, Right 2, Down 4, Left 8; a diagonal only
counts when both its sides are joined: UpRight 16, DownRight 32, DownLeft 64, UpLeft 128), which leaves the 47
cases of a wall of blocks. Each picture is made of four quarters; a quarter whose side is joined runs past the
picture's edge, so that neighbouring pictures meet without a seam. Pictures drawn to be tinted are white and grey.
"""
import math
import os
import sys

INK = "#2B1B3D"
OUT = os.path.join(sys.argv[1] if len(sys.argv) > 1 else
                   os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art"), "board")
WOOD_LIGHT, WOOD, WOOD_DARK = "#D39658", "#B9793F", "#7A4A2B"

UP, RIGHT, DOWN, LEFT, UR, DR, DL, UL = 1, 2, 4, 8, 16, 32, 64, 128


def svg(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>\n" if defs else ""
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{d}{body}</svg>\n'


def f(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def lg(gid, y1, y2, stops, x1=0, x2=0):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a is not None else "") + "/>"
                for o, c, a in [(t + (None,))[:3] for t in stops])
    return (f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">'
            f"{s}</linearGradient>\n")


def rg(gid, cx, cy, r, stops, fx=None, fy=None):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a is not None else "") + "/>"
                for o, c, a in [(t + (None,))[:3] for t in stops])
    fxy = f' fx="{fx}" fy="{fy}"' if fx is not None else ""
    return (f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="{cx}" cy="{cy}" r="{r}"{fxy}>'
            f"{s}</radialGradient>\n")


def write(name, text):
    with open(os.path.join(OUT, name), "w") as out:
        out.write(text)


def reduce_mask(m):
    """Drops the diagonals whose two sides are not both joined."""
    for diag, a, b in ((UR, UP, RIGHT), (DR, DOWN, RIGHT), (DL, DOWN, LEFT), (UL, UP, LEFT)):
        if m & diag and not (m & a and m & b):
            m &= ~diag
    return m


# --- blocks ---------------------------------------------------------------------------------------------------

EXT, MID = -2, 51  # a joined side runs past the edge; quarters overlap at the middle


def quarter(h, v, d, ih, iv, radius, fillet):
    """The outline of one quarter in its own frame: the corner at (0, 0), the middle of the tile at (50, 50)."""
    if h and v and d:
        return [(EXT, EXT), (MID, EXT), (MID, MID), (EXT, MID)]
    if h and v:
        arc = [(ih - fillet + fillet * math.sin(a), iv - fillet + fillet * math.cos(a))
               for a in [i * math.pi / 2 / 8 for i in range(9)]]
        return [(EXT, iv)] + arc + [(ih, EXT), (MID, EXT), (MID, MID), (EXT, MID)]
    if h:
        return [(EXT, iv), (MID, iv), (MID, MID), (EXT, MID)]
    if v:
        return [(ih, EXT), (MID, EXT), (MID, MID), (ih, MID)]
    arc = [(ih + radius - radius * math.cos(a), iv + radius - radius * math.sin(a))
           for a in [i * math.pi / 2 / 10 for i in range(11)]]
    return arc + [(MID, iv), (MID, MID), (ih, MID)]


def quarters(mask):
    """For each quarter: its flips, and whether its horizontal side, vertical side and diagonal are joined."""
    return [((False, False), mask & LEFT, mask & UP, mask & UL, "left", "top"),
            ((True, False), mask & RIGHT, mask & UP, mask & UR, "right", "top"),
            ((False, True), mask & LEFT, mask & DOWN, mask & DL, "left", "bottom"),
            ((True, True), mask & RIGHT, mask & DOWN, mask & DR, "right", "bottom")]


def layer(mask, insets, radius, fillet, fill):
    d = ""
    for (fx, fy), h, v, diag, hs, vs in quarters(mask):
        r = radius[vs] if isinstance(radius, dict) else radius
        points = quarter(h, v, diag, insets[hs], insets[vs], r, fillet)
        points = [(100 - x if fx else x, 100 - y if fy else y) for x, y in points]
        if fx != fy:
            points.reverse()  # a mirror turns the outline round; the overlaps must add up, not cancel
        d += "M" + " L".join(f"{f(x)},{f(y)}" for x, y in points) + " Z "
    return f'<path d="{d.strip()}" fill="{fill}"/>\n'


def block(mask):
    ink = {"left": 3, "right": 3, "top": 3, "bottom": 3}
    lip = {"left": 8, "right": 8, "top": 8, "bottom": 8}
    face = {"left": 8, "right": 8, "top": 8, "bottom": 19}
    body = layer(mask, ink, 22, 3, INK)
    body += layer(mask, lip, 17, 6, WOOD_DARK)
    body += layer(mask, face, {"top": 17, "bottom": 12}, 6, WOOD)
    # A lighter band along the top face, then the shine stripe, where nothing joins above.
    for (fx, fy), h, v, diag, hs, vs in quarters(mask):
        if fy:
            continue
        for y0, y1, colour, opacity, inset in ((8, 30, WOOD_LIGHT, 0.55, 17), (13, 18.5, "#FFFFFF", 0.42, 21)):
            if not v:
                x0, x1 = (EXT if h else 8 + inset), MID
            elif h and not diag:
                x0, x1 = EXT, 8  # an inner corner: the band runs on to the rising arm
            else:
                continue
            xs = sorted((100 - x0 if fx else x0, 100 - x1 if fx else x1))
            body += (f'<rect x="{f(xs[0])}" y="{f(y0)}" width="{f(xs[1] - xs[0])}" height="{f(y1 - y0)}" '
                     f'fill="{colour}" fill-opacity="{opacity}"/>\n')
    # Grain: a thin darker line across the face, joined across neighbours.
    for (fx, fy), h, v, diag, hs, vs in quarters(mask):
        if fy:
            continue
        x0 = EXT if h else 20
        xs = sorted((100 - x0 if fx else x0, 100 - MID if fx else MID))
        body += (f'<rect x="{f(xs[0])}" y="56" width="{f(xs[1] - xs[0])}" height="3" '
                 f'fill="{WOOD_DARK}" fill-opacity="0.22"/>\n')
    return svg(100, 100, body)


# --- path tiles -----------------------------------------------------------------------------------------------

def tile(top, fill, lip):
    return svg(100, 100,
               f'<rect x="3" y="3" width="94" height="94" rx="14" fill="{lip}"/>\n'
               f'<rect x="3" y="3" width="94" height="88" rx="14" fill="url(#t)"/>\n'
               f'<rect x="14" y="8" width="72" height="5" rx="2.5" fill="#FFFFFF" fill-opacity="0.55"/>\n',
               lg("t", 3, 91, [(0, top), (1, fill)]))


# --- holes ----------------------------------------------------------------------------------------------------

def hole_pictures():
    # The rim, tinted with the colour's second tint: a white disc in an ink ring.
    write("hole-rim.svg", svg(100, 100,
          f'<circle cx="50" cy="50" r="41" fill="#FFFFFF" stroke="{INK}" stroke-width="5"/>\n'))
    # The body, tinted with the main tint: a ring lit from the top left.
    write("hole-body.svg", svg(100, 100,
          '<circle cx="50" cy="48" r="35" fill="url(#b)"/>\n'
          '<path d="M24,38 A28,28 0 0 1 44,21" fill="none" stroke="#FFFFFF" stroke-width="5" '
          'stroke-linecap="round" stroke-opacity="0.9"/>\n',
          lg("b", 13, 83, [(0, "#FFFFFF"), (0.6, "#F0F0F0"), (1, "#C8C8C8")])))
    # The dark inside, with a slow swirl in four frames.
    for frame in range(4):
        turn = frame * 90
        body = (f'<circle cx="50" cy="52" r="23" fill="url(#k)" stroke="{INK}" stroke-width="3"/>\n'
                '<path d="M33,45 A19,19 0 0 1 67,45" fill="none" stroke="#000000" stroke-opacity="0.45" '
                'stroke-width="6" stroke-linecap="round"/>\n')
        for i in range(2):
            a = math.radians(turn + i * 180)
            x0, y0 = 50 + 12 * math.cos(a), 53 + 12 * math.sin(a)
            x1, y1 = 50 + 12 * math.cos(a + 1.1), 53 + 12 * math.sin(a + 1.1)
            body += (f'<path d="M{f(x0)},{f(y0)} A12,12 0 0 1 {f(x1)},{f(y1)}" fill="none" stroke="#6A5A9A" '
                     'stroke-opacity="0.55" stroke-width="2.6" stroke-linecap="round"/>\n')
        write(f"hole-inside-{frame}.svg", svg(100, 100, body,
              rg("k", 50, 58, 24, [(0, "#2A2044"), (0.7, "#150E26"), (1, "#0B0716")])))
    # Ice over a frozen hole: a rounded pane with shine and cracks; the count sits in its middle.
    write("frozen-ice.svg", svg(100, 100,
          f'<rect x="5" y="5" width="90" height="90" rx="22" fill="url(#i)" fill-opacity="0.9" stroke="{INK}" '
          'stroke-width="5"/>\n'
          '<rect x="9" y="9" width="82" height="78" rx="18" fill="none" stroke="#FFFFFF" stroke-opacity="0.7" '
          'stroke-width="3"/>\n'
          '<path d="M20,36 L38,18 M22,52 L52,22" stroke="#FFFFFF" stroke-opacity="0.85" stroke-width="6" '
          'stroke-linecap="round"/>\n'
          '<path d="M70,92 L64,76 L74,66 L68,54 M64,76 L52,80" fill="none" stroke="#4F9FC8" stroke-opacity="0.7" '
          'stroke-width="2.5" stroke-linecap="round" stroke-linejoin="round"/>\n',
          lg("i", 5, 95, [(0, "#E9FBFF"), (0.5, "#AEE6FA"), (1, "#7FCBEA")])))
    # The next colour of a multi-hole: a badge at the hole's top right (line: second tint, fill: main tint).
    write("multi-badge-line.svg", svg(40, 40,
          f'<circle cx="20" cy="20" r="17" fill="#FFFFFF" stroke="{INK}" stroke-width="4"/>\n'))
    write("multi-badge-fill.svg", svg(40, 40,
          '<circle cx="20" cy="20.5" r="11.5" fill="url(#m)"/>\n',
          lg("m", 9, 32, [(0, "#FFFFFF"), (1, "#D8D8D8")])))
    write("multi-badge-shine.svg", svg(40, 40,
          '<path d="M13,17 A8,8 0 0 1 19,12" fill="none" stroke="#FFFFFF" stroke-width="3.2" '
          'stroke-linecap="round" stroke-opacity="0.9"/>\n'))
    # A permanent hole's ring of studs, tinted with the main tint; left grey it is the switched-off look.
    studs = ""
    for i in range(8):
        a = math.radians(i * 45 - 22.5)
        x, y = 50 + 44 * math.cos(a), 50 + 44 * math.sin(a)
        studs += f'<circle cx="{f(x)}" cy="{f(y)}" r="5.5" fill="url(#p)" stroke="{INK}" stroke-width="3"/>\n'
    write("permanent-ring.svg", svg(100, 100, studs, lg("p", 0, 100, [(0, "#F4F4F8"), (1, "#A8A6B6")])))


def small_pictures():
    write("hammer-mark.svg", svg(100, 100,
          '<circle cx="50" cy="50" r="40" fill="#FFFFFF" fill-opacity="0.28" stroke="#FFFFFF" stroke-width="6" '
          'stroke-dasharray="14 9"/>\n'
          f'<circle cx="50" cy="50" r="40" fill="none" stroke="{INK}" stroke-opacity="0.5" stroke-width="2"/>\n'))
    write("wood-chip.svg", svg(40, 40,
          f'<path d="M6,20 L18,6 L34,14 L28,34 L10,32 Z" fill="{WOOD}" stroke="{INK}" stroke-width="3" '
          'stroke-linejoin="round"/>\n'
          f'<path d="M14,16 L24,12" stroke="{WOOD_LIGHT}" stroke-width="3" stroke-linecap="round"/>\n'))
    write("spark.svg", svg(40, 40,
          '<path d="M20,2 Q23,17 38,20 Q23,23 20,38 Q17,23 2,20 Q17,17 20,2 Z" fill="#FFFFFF"/>\n'))
    write("ice-shard.svg", svg(40, 40,
          f'<path d="M8,30 L16,4 L34,16 L24,36 Z" fill="#C8F0FF" stroke="{INK}" stroke-width="2.5" '
          'stroke-linejoin="round"/>\n'
          '<path d="M16,10 L20,26" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>\n'))


os.makedirs(OUT, exist_ok=True)
for mask in sorted({reduce_mask(m) for m in range(256)}):
    write(f"block-{mask:03d}.svg", block(mask))
write("path.svg", tile("#FFFCF2", "#FFF4DC", "#E6CFA4"))
write("path-alt.svg", tile("#FBEFD5", "#F5E4C2", "#DCC192"))
hole_pictures()
small_pictures()
