#!/usr/bin/env python3
"""Writes the interface kit SVGs (buttons, panels, bars) under assets/art/ui/ and their nine-slice borders.

Every button colour shares one construction, so a change of shape or palette is made here once.
The rasteriser the game uses knows no text, filters, masks, clip paths or <use>; gradients are given in user space
because it misreads unitless bounding-box coordinates.
"""
import json
import os
import sys

INK = "#2B1B3D"
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets", "art")
UI = os.path.join(OUT, "ui")

# light top, base, lip, highlight opacity
COLOURS = {
    "green": ("#8BE872", "#45C04A", "#2B8A3A", 0.45),
    "purple": ("#C19BFF", "#8E58EA", "#5A30A8", 0.40),
    "red": ("#FF8A80", "#EE4752", "#A82638", 0.40),
    "orange": ("#FFC862", "#FF9326", "#C25E16", 0.45),
    "blue": ("#7CCBFF", "#3592F0", "#1F5CB5", 0.45),
    "white": ("#FFFFFF", "#E2E2EC", "#A2A2B4", 0.80),
}

slices = {}


def svg(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>\n" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{d}{body}</svg>\n')


def lg(gid, y1, y2, stops, x1=0, x2=0):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a is not None else "") + "/>"
                for o, c, a in [(t + (None,))[:3] for t in stops])
    return (f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">'
            f"{s}</linearGradient>\n")


def write(name, text, sl=None):
    with open(os.path.join(UI, name), "w") as f:
        f.write(text)
    if sl:
        slices[name] = dict(zip(("left", "right", "top", "bottom"), sl))


def rect(x, y, w, h, rx, extra):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" {extra}/>\n'


def button(name, colour, w, h, rx, lip, pressed, sl):
    light, base, lipc, hi = COLOURS[colour]
    sw = 6
    m = sw / 2
    top = m + (lip if pressed else 0)
    bh = h - 2 * m - lip
    defs = lg("body", top, top + bh, [(0, light), (0.55, base), (1, base)])
    body = ""
    if not pressed:
        body += rect(m, m, w - 2 * m, h - 2 * m, rx, f'fill="{lipc}" stroke="{INK}" stroke-width="{sw}"')
        body += rect(m + 1.5, m + 1.5, w - 2 * m - 3, bh, rx - 1.5, 'fill="url(#body)"')
    else:
        body += rect(m, top, w - 2 * m, bh, rx, f'fill="url(#body)" stroke="{INK}" stroke-width="{sw}"')
    # lower shade keeps the body from looking flat just above the lip
    body += rect(m + 10, top + bh - 16, w - 2 * m - 20, 9, 4.5, f'fill="{lipc}" fill-opacity="0.18"')
    hx = rx * 0.62
    body += rect(hx, top + 8, w - 2 * hx, min(22, bh * 0.24), min(11, bh * 0.12),
                 f'fill="#FFFFFF" fill-opacity="{hi}"')
    body += f'<circle cx="{hx + 4}" cy="{top + 8 + min(11, bh * 0.12)}" r="{min(6, bh * 0.07)}" fill="#FFFFFF" fill-opacity="0.85"/>\n'
    write(name, svg(w, h, body, defs), sl)


def round_button(name, colour, size, lip, pressed):
    light, base, lipc, hi = COLOURS[colour]
    sw = 6
    c = size / 2
    r = c - sw / 2
    body = ""
    if not pressed:
        defs = lg("body", sw / 2, size - lip, [(0, light), (0.6, base), (1, base)])
        body += f'<circle cx="{c}" cy="{c}" r="{r}" fill="{lipc}" stroke="{INK}" stroke-width="{sw}"/>\n'
        body += f'<ellipse cx="{c}" cy="{c - lip / 2}" rx="{r - 0.5}" ry="{r - lip / 2}" fill="url(#body)"/>\n'
        cy, ry = c - lip / 2, r - lip / 2
    else:
        defs = lg("body", sw / 2, size - sw / 2, [(0, light), (0.6, base), (1, base)])
        body += f'<circle cx="{c}" cy="{c}" r="{r}" fill="url(#body)" stroke="{INK}" stroke-width="{sw}"/>\n'
        cy, ry = c, r
    body += (f'<path d="M{c - r * 0.62},{cy - ry * 0.42} A{r * 0.75},{ry * 0.75} 0 0 1 {c + r * 0.2},{cy - ry * 0.74}" '
             f'fill="none" stroke="#FFFFFF" stroke-opacity="{hi + 0.1}" stroke-width="{size * 0.075}" stroke-linecap="round"/>\n')
    write(name, svg(size, size, body, defs))


def square_button(name, colour, size, lip, pressed):
    button(name, colour, size, size, 34, lip, pressed, None)


os.makedirs(UI, exist_ok=True)
for col in COLOURS:
    button(f"button-{col}.svg", col, 240, 120, 36, 12, False, (42, 42, 40, 44))
    button(f"button-{col}-pressed.svg", col, 240, 120, 36, 12, True, (42, 42, 40, 44))
    round_button(f"round-button-{col}.svg", col, 140, 12, False)
    round_button(f"round-button-{col}-pressed.svg", col, 140, 12, True)
    square_button(f"square-button-{col}.svg", col, 140, 12, False)
    square_button(f"square-button-{col}-pressed.svg", col, 140, 12, True)

# Counter pill: the dark see-through bar of the top bar.
write("counter-pill.svg", svg(200, 72,
      rect(3, 3, 194, 66, 33, f'fill="#140F36" fill-opacity="0.78" stroke="{INK}" stroke-width="6"') +
      rect(20, 8, 160, 8, 4, 'fill="#000000" fill-opacity="0.22"') +
      rect(24, 56, 152, 5, 2.5, 'fill="#FFFFFF" fill-opacity="0.10"')), (38, 38, 32, 32))

# Dark see-through panel with rounded corners (the level and timer box of the top bar).
write("panel-dark.svg", svg(160, 120,
      rect(3, 3, 154, 114, 28, f'fill="#140F36" fill-opacity="0.78" stroke="{INK}" stroke-width="6"') +
      rect(24, 8, 112, 8, 4, 'fill="#000000" fill-opacity="0.22"') +
      rect(26, 104, 108, 5, 2.5, 'fill="#FFFFFF" fill-opacity="0.10"')), (36, 36, 36, 36))

# Progress bar: frame and fills that sit inside it (frame inner height 38 = fill height).
write("progress-frame.svg", svg(300, 50,
      rect(3, 3, 294, 44, 22, f'fill="#3A2B5C" stroke="{INK}" stroke-width="6"') +
      rect(10, 8, 280, 9, 4.5, 'fill="#1C1236" fill-opacity="0.55"')), (26, 26, 22, 22))
for name, (light, base, dark) in {"progress-fill.svg": ("#FFFFFF", "#E6E6EE", "#B4B4C4"),
                                  "progress-fill-green.svg": ("#9AF07E", "#4CC64E", "#2F9A3C"),
                                  "progress-fill-gold.svg": ("#FFE98A", "#FFC631", "#E0931A"),
                                  "progress-fill-blue.svg": ("#C8F0FF", "#5CC8F5", "#2B8FCC")}.items():
    write(name, svg(200, 38,
          rect(0, 0, 200, 38, 19, 'fill="url(#f)"') +
          rect(12, 6, 176, 9, 4.5, 'fill="#FFFFFF" fill-opacity="0.55"') +
          rect(8, 29, 184, 5, 2.5, f'fill="{dark}" fill-opacity="0.6"'),
          lg("f", 0, 38, [(0, light), (0.5, base), (1, base)])), (20, 20, 17, 17))

# Notification badges, red: a circle and a rounded square.
badge_defs = lg("b", 4, 60, [(0, "#FF8378"), (0.6, "#EE3F4C"), (1, "#D22E3E")])
write("badge-circle.svg", svg(64, 64,
      f'<circle cx="32" cy="32" r="29" fill="url(#b)" stroke="{INK}" stroke-width="4.5"/>\n'
      '<path d="M14,26 A19,19 0 0 1 30,12" fill="none" stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="5" stroke-linecap="round"/>\n',
      badge_defs))
write("badge-qube.svg", svg(64, 64,
      rect(3, 3, 58, 58, 17, f'fill="url(#b)" stroke="{INK}" stroke-width="4.5"') +
      rect(14, 10, 36, 8, 4, 'fill="#FFFFFF" fill-opacity="0.55"'), badge_defs), (22, 22, 22, 22))

# Toggle: complete on and off images, and the knob alone for an animated switch.
def knob(cx, cy, r):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#A9A6BC" stroke="{INK}" stroke-width="4.5"/>\n'
            f'<ellipse cx="{cx}" cy="{cy - 3}" rx="{r - 3}" ry="{r - 5.5}" fill="url(#k)"/>\n'
            f'<path d="M{cx - r * 0.55},{cy - r * 0.25} A{r * 0.6},{r * 0.6} 0 0 1 {cx - r * 0.05},{cy - r * 0.65}" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round"/>\n')


knob_defs = lg("k", 0, 72, [(0, "#FFFFFF"), (1, "#E4E2EE")])
for state, (fill, shade, kx) in {"on": ("#4CC64E", "#2B8A3A", 104), "off": ("#9C98B4", "#6E6A88", 36)}.items():
    write(f"toggle-{state}.svg", svg(140, 72,
          rect(3, 8, 134, 56, 28, f'fill="{fill}" stroke="{INK}" stroke-width="6"') +
          rect(14, 14, 112, 8, 4, f'fill="{shade}" fill-opacity="0.6"') + knob(kx, 36, 31),
          lg("k", 0, 72, [(0, "#FFFFFF"), (1, "#E4E2EE")])))
write("toggle-knob.svg", svg(72, 72, knob(36, 36, 32), knob_defs))

# Slider: track, fill and handle.
write("slider-track.svg", svg(300, 36,
      rect(3, 3, 294, 30, 15, f'fill="#3A2B5C" stroke="{INK}" stroke-width="6"') +
      rect(12, 7, 276, 6, 3, 'fill="#1C1236" fill-opacity="0.55"')), (18, 18, 16, 16))
write("slider-fill.svg", svg(200, 24,
      rect(0, 0, 200, 24, 12, 'fill="url(#f)"') + rect(10, 4, 180, 6, 3, 'fill="#FFFFFF" fill-opacity="0.5"'),
      lg("f", 0, 24, [(0, "#8FD3FF"), (0.5, "#3592F0"), (1, "#3592F0")])), (12, 12, 10, 10))
write("slider-handle.svg", svg(72, 72, knob(36, 36, 32), knob_defs))

# Tabs: the active one is cream and joins the panel below; the inactive one is wood and lower.
def tab(fill_top, fill, lipc, y0, stroke_bottom):
    w, h, r = 200, 110, 30
    d = f"M3,{h} V{y0 + r} A{r},{r} 0 0 1 {3 + r},{y0} H{w - 3 - r} A{r},{r} 0 0 1 {w - 3},{y0 + r} V{h}"
    body = f'<path d="{d}{" Z" if stroke_bottom else ""}" fill="url(#t)" stroke="{INK}" stroke-width="6"/>\n'
    body += rect(20, y0 + 9, 160, 14, 7, 'fill="#FFFFFF" fill-opacity="0.45"')
    if lipc:
        body += rect(6, h - 14, w - 12, 11, 0, f'fill="{lipc}"')
    return svg(w, h, body, lg("t", y0, h, [(0, fill_top), (1, fill)]))


write("tab-active.svg", tab("#FFFFFF", "#FFF4DC", None, 3, False), (36, 36, 36, 20))
write("tab-inactive.svg", tab("#D59A5C", "#B9793F", "#7A4A2B", 19, True), (36, 36, 52, 20))

# Card: a lighter inset on the cream panel, shaded at its top edge.
write("card.svg", svg(200, 120,
      rect(2, 2, 196, 116, 26, 'fill="#F3E1BE" stroke="#E2C89A" stroke-width="3"') +
      rect(14, 5, 172, 7, 3.5, 'fill="#D9BC8A" fill-opacity="0.45"')), (30, 30, 30, 30))

# A row of a scroll list: light panel with a beige lip.
write("list-row.svg", svg(300, 110,
      rect(3, 3, 294, 104, 26, f'fill="#E3C995" stroke="{INK}" stroke-width="5"') +
      rect(5, 5, 290, 92, 24, 'fill="url(#r)"') +
      rect(22, 12, 256, 10, 5, 'fill="#FFFFFF" fill-opacity="0.7"'),
      lg("r", 5, 97, [(0, "#FFFDF6"), (1, "#FFF1D6")])), (34, 34, 32, 38))

# The chosen row of a list: the same row in white and greys, tinted by whoever shows it.
write("list-row-selected.svg", svg(300, 110,
      rect(3, 3, 294, 104, 26, f'fill="#A8A8A8" stroke="{INK}" stroke-width="5"') +
      rect(5, 5, 290, 92, 24, 'fill="url(#r)"') +
      rect(22, 12, 256, 10, 5, 'fill="#FFFFFF" fill-opacity="0.7"'),
      lg("r", 5, 97, [(0, "#FFFFFF"), (1, "#E4E4E4")])), (34, 34, 32, 38))

# Dim behind pop-ups (9:16, stretched or drawn at screen size).
write("dim.svg", svg(90, 160, '<rect x="0" y="0" width="90" height="160" fill="#0E0A24" fill-opacity="0.72"/>\n'))

# Frames: wood around cream (pop-up) or around the board floor.
def frame(inner_top, inner, inner_edge):
    w = h = 300
    body = rect(3.5, 3.5, w - 7, h - 7, 46, f'fill="#7A4A2B" stroke="{INK}" stroke-width="7"')
    body += rect(6, 6, w - 12, h - 22, 44, 'fill="url(#w)"')
    body += rect(30, 16, w - 60, 7, 3.5, 'fill="#FFFFFF" fill-opacity="0.28"')
    body += rect(28, 30, w - 56, h - 60, 26, f'fill="{inner_edge}"')
    body += rect(31, 34, w - 62, h - 65, 23, 'fill="url(#c)"')
    return svg(w, h, body, lg("w", 6, h - 16, [(0, "#D39658"), (0.5, "#B9793F"), (1, "#A86B36")]) +
               lg("c", 34, 88, [(0, inner_top), (1, inner)]))


write("popup-frame.svg", frame("#F4E2BE", "#FFF4DC", "#8C5A33"), (60, 60, 90, 60))
write("board-frame.svg", frame("#D9BC8C", "#EBD3A6", "#7A4A2B"), (60, 60, 90, 60))

# Board tiles: cream and a slightly darker alternate, each with a soft lower edge and a gap around.
for name, (top, fill, lipc) in {"tile.svg": ("#FFFAEC", "#FFF4DC", "#E9D2A8"),
                                "tile-alt.svg": ("#F9EBCD", "#F4E2BE", "#DDC192")}.items():
    write(name, svg(100, 100,
          rect(3, 3, 94, 94, 14, f'fill="{lipc}"') + rect(3, 3, 94, 88, 14, 'fill="url(#t)"'),
          lg("t", 3, 91, [(0, top), (1, fill)])))

# Title ribbon: red band over two folded tails with notched ends.
def ribbon():
    w, h = 420, 130
    body = ""
    for flip in (False, True):
        t = f' transform="translate({w} 0) scale(-1 1)"' if flip else ""
        body += (f'<g{t}>\n<path d="M5,42 H116 V122 H5 L34,82 Z" fill="#C8323F" stroke="{INK}" stroke-width="6" '
                 f'stroke-linejoin="round"/>\n'
                 f'<path d="M16,50 H80" stroke="#E65562" stroke-width="5" stroke-linecap="round"/>\n'
                 f'<path d="M78,98 L116,122 V98 Z" fill="#7E1C2C" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>\n</g>\n')
    body += rect(72, 6, w - 144, 92, 22, f'fill="url(#r)" stroke="{INK}" stroke-width="6"')
    body += rect(90, 15, w - 180, 18, 9, 'fill="#FFFFFF" fill-opacity="0.45"')
    body += rect(80, 82, w - 160, 9, 4.5, 'fill="#B3283A" fill-opacity="0.55"')
    return svg(w, h, body, lg("r", 6, 98, [(0, "#FF7F7A"), (0.55, "#EE4A55"), (1, "#E03B4A")]))


write("ribbon.svg", ribbon(), (140, 140, 60, 60))

with open(os.path.join(UI, "slices.json"), "w") as f:
    json.dump(dict(sorted(slices.items())), f, indent=2)
    f.write("\n")
