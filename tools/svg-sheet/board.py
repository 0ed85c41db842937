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


def svg(w, h, body, defs="", x=0):
    d = f"<defs>{defs}</defs>\n" if defs else ""
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{x} 0 {w} {h}">\n{d}{body}</svg>\n'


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


# --- obstacles ------------------------------------------------------------------------------------------------

STONE_LIGHT, STONE, STONE_DARK = "#D9D6E0", "#A9A5B5", "#6E6982"
STEEL = [(0, "#F4F6FA"), (0.5, "#B9C2D2"), (1, "#7D879C")]
ROPE_LIGHT, ROPE, ROPE_DARK = "#F0CF8E", "#D2A25E", "#8F6335"
CREAM = "#FFF4DC"


def count_disc():
    # The plate under a count: cream, ink ring, so the number reads on any wood or stone.
    write("count-disc.svg", svg(100, 100,
          f'<circle cx="50" cy="52" r="44" fill="{INK}" fill-opacity="0.35"/>\n'
          f'<circle cx="50" cy="48" r="42" fill="url(#d)" stroke="{INK}" stroke-width="6"/>\n'
          '<path d="M24,36 A30,30 0 0 1 46,19" fill="none" stroke="#FFFFFF" stroke-width="5" '
          'stroke-linecap="round" stroke-opacity="0.9"/>\n',
          lg("d", 6, 90, [(0, "#FFFBEF"), (1, "#F1DDB4")])))


def stone_pictures():
    # A stone wall: a block of grey cobbles with a dark plate in the middle for its count.
    cobbles = ""
    for x, y, w, h in ((10, 10, 42, 26), (56, 10, 34, 26), (10, 40, 24, 22), (66, 40, 24, 22),
                       (10, 66, 34, 24), (48, 66, 42, 24)):
        cobbles += (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="8" fill="url(#c)" stroke="{STONE_DARK}" '
                    'stroke-width="2.5"/>\n'
                    f'<rect x="{x + 5}" y="{y + 3}" width="{w - 12}" height="4" rx="2" fill="#FFFFFF" '
                    'fill-opacity="0.55"/>\n')
    write("stone-wall.svg", svg(100, 100,
          f'<rect x="3" y="3" width="94" height="94" rx="20" fill="{INK}"/>\n'
          f'<rect x="7" y="7" width="86" height="86" rx="16" fill="{STONE_DARK}"/>\n'
          + cobbles +
          f'<circle cx="50" cy="51" r="21" fill="#4A4560" stroke="{INK}" stroke-width="3"/>\n',
          lg("c", 8, 92, [(0, STONE_LIGHT), (1, STONE)])))
    # The cracks a hit leaves on a stone wall.
    write("stone-crack.svg", svg(100, 100,
          f'<path d="M12,22 L24,30 L20,40 L30,46 M88,70 L76,66 L78,56 L68,52 M60,90 L62,80 L54,74" fill="none" '
          f'stroke="{INK}" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>\n'))
    write("stone-chip.svg", svg(40, 40,
          f'<path d="M6,24 L14,8 L30,6 L36,22 L24,36 L10,34 Z" fill="{STONE}" stroke="{INK}" stroke-width="3" '
          'stroke-linejoin="round"/>\n'
          f'<path d="M14,14 L26,11" stroke="{STONE_LIGHT}" stroke-width="3" stroke-linecap="round"/>\n'))
    # A coloured stone: a faceted gem set in a block. The block and gem take the main tint, the rim the second.
    write("colored-stone-rim.svg", svg(100, 100,
          f'<rect x="3" y="3" width="94" height="94" rx="22" fill="#FFFFFF" stroke="{INK}" stroke-width="5"/>\n'))
    write("colored-stone.svg", svg(100, 100,
          '<rect x="11" y="11" width="78" height="78" rx="16" fill="url(#g)"/>\n'
          f'<path d="M50,18 L80,44 L50,84 L20,44 Z" fill="#FFFFFF" fill-opacity="0.35" stroke="{INK}" '
          'stroke-opacity="0.55" stroke-width="3" stroke-linejoin="round"/>\n'
          '<path d="M20,44 L80,44 M36,44 L50,18 L64,44 L50,84 L36,44" fill="none" stroke="#FFFFFF" '
          'stroke-opacity="0.6" stroke-width="2.2" stroke-linejoin="round"/>\n'
          '<rect x="18" y="15" width="30" height="5" rx="2.5" fill="#FFFFFF" fill-opacity="0.7"/>\n',
          lg("g", 11, 89, [(0, "#FFFFFF"), (0.55, "#E4E4E4"), (1, "#B4B4B4")])))


def colored_path_pictures():
    # The overlay of a coloured path, main tint: a light wash over the cream floor with four flat pavers laid in
    # it, so that it reads as floor to walk on, not as a stone or a block. The tint multiplies the whole picture,
    # so lightness comes from transparency. The rim, second tint, edges it.
    pavers = "".join(f'<rect x="{x}" y="{y}" width="29" height="29" rx="7" fill="#FFFFFF" fill-opacity="0.42" '
                     'stroke="#FFFFFF" stroke-opacity="0.9" stroke-width="3"/>\n'
                     for x in (19, 52) for y in (19, 52))
    write("colored-path.svg", svg(100, 100,
          '<rect x="8" y="8" width="84" height="84" rx="14" fill="#FFFFFF" fill-opacity="0.3"/>\n' + pavers))
    write("colored-path-rim.svg", svg(100, 100,
          '<rect x="7" y="7" width="86" height="86" rx="15" fill="none" stroke="#FFFFFF" stroke-width="4"/>\n'))


def rope_pictures():
    # One cell of a vertical rope, drawn to repeat along its length: the twist runs on across the tile's edges.
    strands = ""
    for y in range(-25, 150, 25):
        strands += (f'<path d="M35,{y} L65,{y - 16} L65,{y - 8} L35,{y + 8} Z" fill="{ROPE_DARK}" '
                    'fill-opacity="0.55"/>\n'
                    f'<path d="M38,{y - 4} L62,{y - 17}" stroke="{ROPE_LIGHT}" stroke-width="3" '
                    'stroke-linecap="round"/>\n')
    write("rope.svg", svg(100, 100,
          f'<rect x="31" y="-2" width="38" height="104" fill="{INK}"/>\n'
          '<rect x="35" y="-2" width="30" height="104" fill="url(#r)"/>\n' + strands,
          lg("r", 0, 0, [(0, ROPE_DARK), (0.35, ROPE_LIGHT), (0.7, ROPE), (1, ROPE_DARK)], x1=35, x2=65)))
    # The hook at each end of a run: a steel ring on a plate.
    write("rope-hook.svg", svg(100, 100,
          f'<rect x="24" y="24" width="52" height="52" rx="14" fill="url(#s)" stroke="{INK}" stroke-width="5"/>\n'
          f'<circle cx="50" cy="50" r="15" fill="none" stroke="{INK}" stroke-width="11"/>\n'
          '<circle cx="50" cy="50" r="15" fill="none" stroke="#E8ECF4" stroke-width="5"/>\n'
          f'<circle cx="32" cy="32" r="3" fill="{INK}"/><circle cx="68" cy="32" r="3" fill="{INK}"/>\n'
          f'<circle cx="32" cy="68" r="3" fill="{INK}"/><circle cx="68" cy="68" r="3" fill="{INK}"/>\n',
          lg("s", 24, 76, STEEL)))
    write("rope-fibre.svg", svg(40, 40,
          f'<path d="M8,30 Q16,10 32,8" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>\n'
          f'<path d="M8,30 Q16,10 32,8" fill="none" stroke="{ROPE}" stroke-width="4.5" stroke-linecap="round"/>\n'))


def bucket_pictures():
    # A wooden pail of soapy water.
    write("bucket.svg", svg(100, 100,
          f'<path d="M16,34 L84,34 L76,90 Q50,96 24,90 Z" fill="{INK}"/>\n'
          '<path d="M21,38 L79,38 L72,86 Q50,91 28,86 Z" fill="url(#w)"/>\n'
          f'<path d="M24,56 L76,56 M27,76 L73,76" stroke="{INK}" stroke-width="7"/>\n'
          '<path d="M24,56 L76,56 M27,76 L73,76" stroke="#C9D1DE" stroke-width="3.5"/>\n'
          f'<ellipse cx="50" cy="34" rx="36" ry="11" fill="{INK}"/>\n'
          '<ellipse cx="50" cy="34" rx="31" ry="7.5" fill="url(#a)"/>\n'
          f'<circle cx="38" cy="31" r="5" fill="#FFFFFF" stroke="{INK}" stroke-width="1.6"/>\n'
          f'<circle cx="62" cy="29" r="3.5" fill="#FFFFFF" stroke="{INK}" stroke-width="1.4"/>\n'
          '<path d="M26,48 L30,80" stroke="#FFFFFF" stroke-opacity="0.4" stroke-width="4" stroke-linecap="round"/>\n',
          lg("w", 38, 90, [(0, WOOD_LIGHT), (1, WOOD)]) + lg("a", 27, 41, [(0, "#D9F6FF"), (1, "#7FCBEA")])))
    # The sponge: it rests on the pail, then runs along the Vorn.
    holes = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#C99A1E" fill-opacity="0.7"/>\n'
                    for x, y, r in ((32, 42, 4), (50, 38, 3), (66, 46, 4.5), (42, 58, 3.5), (60, 60, 3)))
    write("sponge.svg", svg(100, 100,
          f'<rect x="16" y="26" width="68" height="48" rx="14" fill="url(#y)" stroke="{INK}" stroke-width="5"/>\n'
          '<rect x="16" y="58" width="68" height="16" rx="8" fill="#5BC07A" stroke="#2B1B3D" stroke-width="5"/>\n'
          + holes +
          '<rect x="24" y="31" width="30" height="5" rx="2.5" fill="#FFFFFF" fill-opacity="0.7"/>\n',
          lg("y", 26, 74, [(0, "#FFE98A"), (1, "#F4C542")])))
    write("bubble.svg", svg(40, 40,
          '<circle cx="20" cy="20" r="15" fill="#E6F8FF" fill-opacity="0.55" stroke="#FFFFFF" stroke-width="3"/>\n'
          '<path d="M12,16 A9,9 0 0 1 18,10" fill="none" stroke="#FFFFFF" stroke-width="3" '
          'stroke-linecap="round"/>\n'))


def crate_pictures():
    # The crate is drawn for any rectangle of cells: a sliced back and frame, and planks that repeat per cell.
    write("crate-shadow.svg", svg(100, 100,
          f'<rect x="2" y="8" width="96" height="92" rx="14" fill="{INK}" fill-opacity="0.35"/>\n'))
    write("crate-back.svg", svg(100, 100,
          f'<rect x="2" y="2" width="96" height="96" rx="14" fill="{INK}"/>\n'
          f'<rect x="6" y="6" width="88" height="88" rx="10" fill="{WOOD_DARK}"/>\n'))
    planks = ""
    for x in (4, 52):
        planks += (f'<rect x="{x}" y="0" width="44" height="100" rx="4" fill="url(#k)"/>\n'
                   f'<rect x="{x + 6}" y="0" width="5" height="100" fill="#FFFFFF" fill-opacity="0.22"/>\n'
                   f'<path d="M{x + 30},12 Q{x + 24},40 {x + 32},70" fill="none" stroke="{WOOD_DARK}" '
                   'stroke-opacity="0.35" stroke-width="2.5"/>\n')
    write("crate-planks.svg", svg(100, 100, planks, lg("k", 0, 100, [(0, WOOD_LIGHT), (1, WOOD)])))
    # The frame: a lighter board round the edge, steel corners with a bolt.
    corners = ""
    for cx, cy in ((16, 16), (84, 16), (16, 84), (84, 84)):
        corners += (f'<rect x="{cx - 12}" y="{cy - 12}" width="24" height="24" rx="6" fill="url(#s)" '
                    f'stroke="{INK}" stroke-width="3"/>\n'
                    f'<circle cx="{cx}" cy="{cy}" r="3.5" fill="{INK}"/>\n')
    write("crate-frame.svg", svg(100, 100,
          f'<path d="M4,14 A10,10 0 0 1 14,4 L86,4 A10,10 0 0 1 96,14 L96,86 A10,10 0 0 1 86,96 L14,96 '
          f'A10,10 0 0 1 4,86 Z M18,18 L18,82 L82,82 L82,18 Z" fill="url(#f)" fill-rule="evenodd" stroke="{INK}" '
          'stroke-width="3.5" stroke-linejoin="round"/>\n' + corners,
          lg("f", 4, 96, [(0, "#E2AE72"), (1, "#A86B36")]) + lg("s", 0, 100, STEEL)))


def gate_pictures():
    # The gate: a steel housing open towards +x, where the bar slides in.
    write("gate-post.svg", svg(100, 100,
          f'<rect x="8" y="8" width="84" height="84" rx="18" fill="{INK}"/>\n'
          '<rect x="12" y="12" width="76" height="72" rx="14" fill="url(#s)"/>\n'
          f'<rect x="56" y="28" width="40" height="44" rx="6" fill="{INK}"/>\n'
          '<rect x="62" y="33" width="34" height="34" rx="4" fill="#3D3456"/>\n'
          '<rect x="20" y="16" width="30" height="6" rx="3" fill="#FFFFFF" fill-opacity="0.7"/>\n'
          f'<circle cx="26" cy="76" r="4" fill="{INK}"/>\n',
          lg("s", 12, 84, STEEL)))

    def bar(end):
        # A chunky barrier of red and white panels, unlike a rope's twist; the far end has a round cap.
        x1 = 80 if end else 104
        body = f'<rect x="-4" y="22" width="{x1 + 4}" height="56" rx="{6 if end else 0}" fill="{INK}"/>\n'
        for i, x in enumerate(range(-4, x1, 27)):
            colour = "#EF5350" if i % 2 == 0 else "#FFF4DC"
            w = min(27, x1 - 4 - x)
            body += f'<rect x="{x}" y="27" width="{w}" height="46" fill="{colour}"/>\n'
        body += (f'<rect x="-4" y="30" width="{x1}" height="8" fill="#FFFFFF" fill-opacity="0.45"/>\n'
                 f'<rect x="-4" y="64" width="{x1}" height="9" fill="{INK}" fill-opacity="0.2"/>\n')
        if end:
            body += (f'<circle cx="80" cy="50" r="26" fill="{INK}"/>\n'
                     '<circle cx="80" cy="50" r="21" fill="url(#s)"/>\n'
                     f'<circle cx="80" cy="50" r="9" fill="#FFD75E" stroke="{INK}" stroke-width="3"/>\n')
        # The picture keeps the overhang into the cells beside it, so that the pieces of a bar overlap.
        return svg(108, 100, body, lg("s", 29, 71, STEEL), x=-4)
    write("gate-bar.svg", bar(False))
    write("gate-bar-end.svg", bar(True))


def box_pictures():
    # The movable box: pale pine in a dark painted frame with brass nails, so it reads apart from the crate and
    # the fixed blocks; white arrows show the axes it slides along.
    write("box-shadow.svg", svg(100, 100,
          f'<rect x="3" y="6" width="94" height="94" rx="16" fill="{INK}" fill-opacity="0.32"/>\n'))
    write("box-back.svg", svg(100, 100,
          f'<rect x="2" y="2" width="96" height="96" rx="16" fill="{INK}"/>\n'
          '<rect x="6" y="6" width="88" height="88" rx="12" fill="#8E5B30"/>\n'))
    planks = ""
    for y in (3, 52):
        planks += (f'<rect x="0" y="{y}" width="100" height="45" rx="4" fill="url(#p)"/>\n'
                   f'<rect x="0" y="{y + 5}" width="100" height="5" fill="#FFFFFF" fill-opacity="0.3"/>\n'
                   f'<path d="M14,{y + 30} Q44,{y + 22} 80,{y + 32}" fill="none" stroke="#A8703C" '
                   'stroke-opacity="0.4" stroke-width="2.5"/>\n')
    write("box-planks.svg", svg(100, 100, planks, lg("p", 0, 45, [(0, "#F3D198"), (1, "#DDA866")])))
    nails = ""
    for cx, cy in ((15, 15), (85, 15), (15, 85), (85, 85)):
        nails += (f'<circle cx="{cx}" cy="{cy}" r="6" fill="#FFD75E" stroke="{INK}" stroke-width="2.5"/>\n'
                  f'<circle cx="{cx - 2}" cy="{cy - 2}" r="2" fill="#FFFFFF" fill-opacity="0.8"/>\n')
    write("box-frame.svg", svg(100, 100,
          f'<path d="M4,16 A12,12 0 0 1 16,4 L84,4 A12,12 0 0 1 96,16 L96,84 A12,12 0 0 1 84,96 L16,96 '
          f'A12,12 0 0 1 4,84 Z M22,22 L22,78 L78,78 L78,22 Z" fill="url(#b)" fill-rule="evenodd" stroke="{INK}" '
          'stroke-width="3.5" stroke-linejoin="round"/>\n'
          '<path d="M10,12 L90,12" stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="3" stroke-linecap="round"/>\n'
          + nails,
          lg("b", 4, 96, [(0, "#B4743E"), (1, "#6E4124")])))
    # One axis: a double arrow, its heads in the sliced ends so that the shaft alone stretches with the box.
    write("box-arrow.svg", svg(200, 100,
          f'<path d="M14,50 L58,20 L58,38 L142,38 L142,20 L186,50 L142,80 L142,62 L58,62 L58,80 Z" fill="#FFFFFF" '
          f'fill-opacity="0.92" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n'))
    cross = ("M50,8 L68,28 L57,28 L57,43 L72,43 L72,32 L92,50 L72,68 L72,57 L57,57 L57,72 L68,72 L50,92 L32,72 "
             "L43,72 L43,57 L28,57 L28,68 L8,50 L28,32 L28,43 L43,43 L43,28 L32,28 Z")
    write("box-arrows-all.svg", svg(100, 100,
          f'<path d="{cross}" fill="#FFFFFF" fill-opacity="0.92" stroke="{INK}" stroke-width="3.5" '
          'stroke-linejoin="round"/>\n'))


def obstacle_slices():
    import json
    with open(os.path.join(OUT, "slices.json"), "w") as out:
        json.dump({"crate-back.svg": {"left": 24, "right": 24, "top": 24, "bottom": 24},
                   "crate-frame.svg": {"left": 30, "right": 30, "top": 30, "bottom": 30},
                   "box-back.svg": {"left": 24, "right": 24, "top": 24, "bottom": 24},
                   "box-frame.svg": {"left": 30, "right": 30, "top": 30, "bottom": 30},
                   "box-arrow.svg": {"left": 70, "right": 70, "top": 0, "bottom": 0}}, out, indent=2)
        out.write("\n")


os.makedirs(OUT, exist_ok=True)
for mask in sorted({reduce_mask(m) for m in range(256)}):
    write(f"block-{mask:03d}.svg", block(mask))
write("path.svg", tile("#FFFCF2", "#FFF4DC", "#E6CFA4"))
write("path-alt.svg", tile("#FBEFD5", "#F5E4C2", "#DCC192"))
hole_pictures()
small_pictures()
count_disc()
stone_pictures()
colored_path_pictures()
rope_pictures()
bucket_pictures()
crate_pictures()
gate_pictures()
box_pictures()
obstacle_slices()
