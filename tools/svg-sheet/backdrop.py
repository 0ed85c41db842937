#!/usr/bin/env python3
"""Writes the backdrop SVGs under assets/art/backdrop/: the dusk sky with soft rays, the corner leaves and the
golden reward rays that sit behind a prize."""
import math
import os
import random
import sys

INK = "#2B1B3D"
OUT = os.path.join(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..",
                                                                    "assets", "art"), "backdrop")


def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def save(name, w, h, defs, body):
    with open(os.path.join(OUT, name), "w") as fh:
        fh.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                 f"<defs>{defs}</defs>\n{body}</svg>\n")


def rays_path(cx, cy, r, n, half_deg, turn=0):
    d = ""
    for k in range(n):
        a = math.radians(turn + k * 360 / n)
        h = math.radians(half_deg)
        x0, y0 = cx + r * math.cos(a - h), cy + r * math.sin(a - h)
        x1, y1 = cx + r * math.cos(a + h), cy + r * math.sin(a + h)
        d += f"M{f(cx)},{f(cy)} L{f(x0)},{f(y0)} L{f(x1)},{f(y1)} Z "
    return d


def radial(gid, cx, cy, r, stops):
    s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    return f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>'


def dusk():
    w, h = 1080, 1920
    defs = ('<linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="1920">'
            '<stop offset="0" stop-color="#201E5C"/><stop offset="0.3" stop-color="#2A2A72"/>'
            '<stop offset="0.68" stop-color="#1F6F96"/><stop offset="1" stop-color="#2A9C9A"/></linearGradient>')
    defs += radial("ray", 540, 860, 1100, [(0, "#FFFFFF", 0.13), (0.55, "#FFFFFF", 0.05), (1, "#FFFFFF", 0)])
    defs += radial("glow", 540, 860, 620, [(0, "#37B5A6", 0.35), (1, "#37B5A6", 0)])
    body = f'<rect x="0" y="0" width="{w}" height="{h}" fill="url(#sky)"/>\n'
    body += f'<circle cx="540" cy="860" r="620" fill="url(#glow)"/>\n'
    body += f'<path d="{rays_path(540, 860, 1300, 16, 5.2)}" fill="url(#ray)"/>\n'
    rnd = random.Random(7)
    for _ in range(46):
        x, y = rnd.uniform(20, 1060), rnd.uniform(20, 820)
        r = rnd.choice((2.5, 3, 3.5, 4.5))
        body += f'<circle cx="{f(x)}" cy="{f(y)}" r="{r}" fill="#FFFFFF" fill-opacity="{rnd.choice((0.25, 0.4, 0.55))}"/>\n'
    # far and near hills at the bottom
    body += ('<path d="M0,1560 C180,1500 330,1540 470,1590 C640,1650 820,1560 1080,1520 V1920 H0 Z" '
             'fill="#1B6389" fill-opacity="0.7"/>\n')
    body += ('<path d="M0,1690 C200,1640 380,1700 560,1730 C760,1760 900,1680 1080,1660 V1920 H0 Z" '
             'fill="#17587A" fill-opacity="0.8"/>\n')
    save("dusk.svg", w, h, defs, body)


def leaf(bx, by, length, angle, width, shade):
    """A leaf from base (bx, by), pointing at angle (degrees, 0 = right, -90 = up)."""
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    nx, ny = -uy, ux
    tx, ty = bx + ux * length, by + uy * length
    c1 = (bx + ux * length * 0.28 + nx * width, by + uy * length * 0.35 + ny * width)
    c2 = (bx + ux * length * 0.78 + nx * width * 0.55, by + uy * length * 0.78 + ny * width * 0.55)
    c3 = (bx + ux * length * 0.78 - nx * width * 0.55, by + uy * length * 0.78 - ny * width * 0.55)
    c4 = (bx + ux * length * 0.28 - nx * width, by + uy * length * 0.35 - ny * width)
    d = (f"M{f(bx)},{f(by)} C{f(c1[0])},{f(c1[1])} {f(c2[0])},{f(c2[1])} {f(tx)},{f(ty)} "
         f"C{f(c3[0])},{f(c3[1])} {f(c4[0])},{f(c4[1])} {f(bx)},{f(by)} Z")
    # the lit half: from base along the upper edge to the tip, back along the midrib
    half = (f"M{f(bx)},{f(by)} C{f(c1[0])},{f(c1[1])} {f(c2[0])},{f(c2[1])} {f(tx)},{f(ty)} "
            f"L{f(bx + ux * 8)},{f(by + uy * 8)} Z")
    mx, my = bx + ux * length * 0.82, by + uy * length * 0.82
    vein = f"M{f(bx + ux * 10)},{f(by + uy * 10)} Q{f(bx + ux * length * 0.5 + nx * 6)},{f(by + uy * length * 0.5 + ny * 6)} {f(mx)},{f(my)}"
    dark, light = shade
    out = f'<path d="{d}" fill="{dark}" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>\n'
    out += f'<path d="{half}" fill="{light}"/>\n'
    out += f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>\n'
    out += f'<path d="{vein}" fill="none" stroke="{INK}" stroke-opacity="0.55" stroke-width="4" stroke-linecap="round"/>\n'
    return out


def leaves(name, flip):
    w, h = 400, 400
    deep = ("#1A7A5E", "#23966F")
    mid = ("#1F8C69", "#2EAE80")
    bright = ("#25A176", "#3CC48F")
    body = f'<g transform="translate({w} 0) scale(-1 1)">\n' if flip else ""
    body += leaf(30, 440, 350, -84, 80, deep)
    body += leaf(-20, 400, 300, -8, 70, deep)
    body += leaf(0, 430, 390, -58, 92, mid)
    body += leaf(-10, 420, 360, -32, 86, bright)
    body += leaf(120, 450, 200, -70, 50, bright)
    body += "</g>\n" if flip else ""
    save(name, w, h, "", body)


def reward_rays():
    w = h = 400
    defs = radial("r", 200, 200, 200, [(0, "#FFF2B0", 0.95), (0.5, "#FFE07A", 0.55), (1, "#FFE07A", 0)])
    defs += radial("g", 200, 200, 150, [(0, "#FFFBE0", 0.9), (1, "#FFF2B0", 0)])
    body = f'<path d="{rays_path(200, 200, 200, 14, 6.5, -90)}" fill="url(#r)"/>\n'
    body += '<circle cx="200" cy="200" r="150" fill="url(#g)"/>\n'
    save("rays.svg", w, h, defs, body)


os.makedirs(OUT, exist_ok=True)
dusk()
leaves("leaves-left.svg", False)
leaves("leaves-right.svg", True)
reward_rays()
