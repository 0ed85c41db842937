#!/usr/bin/env python3
"""Writes the live events' pictures under assets/art/: the climb's mountain face and its carved ledge, the shadow
under a climber, the island page's sea and the little traveller of the island crowd (white, tinted in the game).

The climb face leaves its middle free of fixed ledges: the board lays one carved ledge per win of the stage's
goal over it, so the same picture serves goals of 5, 7 or 10."""
import math
import random

from art import INK, RED, GOLD, Svg, circ, ell, eye, path, rect, smooth_d, sparkle


def climb_face():
    s = Svg(1080, 1900, outline=8)
    # far peaks behind, in the dusk's blue
    s.e("path", d="M-20,1900 L-20,900 Q70,760 150,690 Q180,668 210,700 Q300,820 420,1900 Z", fill="#4A6AA8",
        fill_opacity=0.75, stroke=INK, stroke_width=6, stroke_opacity=0.5)
    s.e("path", d="M660,1900 Q780,980 890,800 Q920,760 950,790 Q1040,900 1100,1000 L1100,1900 Z", fill="#4A6AA8",
        fill_opacity=0.75, stroke=INK, stroke_width=6, stroke_opacity=0.5)
    for (x, y) in ((180, 690), (920, 780)):
        s.e("path", d=f"M{x - 46},{y + 46} Q{x - 18},{y + 4} {x},{y - 2} Q{x + 22},{y + 4} {x + 46},{y + 46} "
                      f"Q{x + 18},{y + 34} {x},{y + 48} Q{x - 18},{y + 34} {x - 46},{y + 46} Z",
            fill="#FFFFFF", fill_opacity=0.85)
    # the mountain: a broad old peak with a flat face for the lanes
    face = ("M-10,1900 L-10,1600 L40,1420 Q90,1250 120,1080 Q150,880 200,700 Q250,520 330,380 Q400,260 470,200 "
            "Q540,150 610,200 Q690,260 760,380 Q840,520 890,700 Q940,880 970,1080 Q1000,1250 1050,1420 L1090,1600 L1090,1900 Z")
    s.solid(s.lg([(0, "#EBD0A4"), (0.5, "#BB8F68"), (1, "#80604C")], 200, 300, 900, 1700), path(face))
    # shaded flanks, lit from the top left
    s.e("path", d=("M610,200 Q690,260 760,380 Q840,520 890,700 Q940,880 970,1080 Q1000,1250 1050,1420 L1090,1600 L1090,1900 "
                   "L880,1900 L880,1600 Q860,1300 840,1050 Q810,760 740,520 Q680,330 610,200 Z"), fill="#5A3E34",
        fill_opacity=0.32)
    s.e("path", d="M470,200 Q400,260 330,380 Q250,520 200,700 Q230,560 300,430 Q380,300 470,200 Z", fill="#FFFFFF",
        fill_opacity=0.25)
    # carved blocks of an old stair-temple on the face
    rnd = random.Random(11)
    for _ in range(40):
        y = rnd.uniform(360, 1860)
        half = 130 + (y - 200) * 0.36
        x = rnd.uniform(540 - half, 540 + half - 80)
        w = rnd.uniform(60, 110)
        s.e("rect", x=x, y=y, width=w, height=w * 0.45, rx=8, fill="none", stroke="#5A3E34", stroke_width=5,
            stroke_opacity=0.28)
    # columns and an arch beside the lanes
    for (x, y, h) in ((90, 1540, 170), (990, 1500, 150), (170, 1160, 120), (910, 1120, 130)):
        shaft = rect(x - 22, y - h, 44, h, 4)
        s.solid(s.lg([(0, "#F6E7CA"), (1, "#BFA07E")], x - 22, 0, x + 22, 0), shaft, ow=5)
        for dx in (-8, 8):
            s.e("path", d=f"M{x + dx},{y - h + 10} V{y - 6}", stroke="#A88762", stroke_width=4)
        s.solid("#E2CBA4", rect(x - 32, y - 16, 64, 18, 5), ow=5)
        s.solid("#E2CBA4", path(f"M{x - 24},{y - h + 2} L{x - 10},{y - h - 14} L{x + 4},{y - h - 4} "
                                f"L{x + 24},{y - h - 18} L{x + 24},{y - h + 2} Z"), ow=5)
    # vines hanging from the brow
    for vx, vy, ln in ((250, 620, 200), (830, 640, 220), (160, 980, 160), (950, 960, 170)):
        d = f"M{vx},{vy} q-20,{ln * 0.3} 0,{ln * 0.5} q20,{ln * 0.25} 0,{ln * 0.5}"
        s.line(d, 8, "#3FAE46", ow=3)
        for k in range(4):
            lx, ly = vx + (12 if k % 2 else -12), vy + ln * (0.15 + k * 0.22)
            s.solid("#5FD35A", ell(lx, ly, 14, 8), ow=3)
    # snow and the summit gate with its flag
    s.e("path", d="M400,290 Q440,230 470,200 Q540,150 610,200 Q640,230 680,290 Q640,270 615,300 Q590,262 560,298 "
                  "Q530,260 505,300 Q470,268 440,300 Q420,280 400,290 Z", fill="#FFFFFF", stroke=INK,
        stroke_width=6, stroke_linejoin="round")
    s.solid(s.vg([(0, "#F6E7CA"), (1, "#BFA07E")], 150, 200), rect(420, 176, 240, 40, 12))
    for x in (450, 630):
        s.solid(s.lg([(0, "#F6E7CA"), (1, "#BFA07E")], x - 18, 0, x + 18, 0), rect(x - 18, 60, 36, 120, 4), ow=5)
    s.solid(s.vg([(0, "#F6E7CA"), (1, "#BFA07E")], 40, 70), rect(420, 40, 240, 32, 8), ow=5)
    s.line("M540,40 V8", 9, "#8F5A31")
    s.solid(s.vg(RED, 4, 40), path("M545,10 Q585,2 620,16 Q598,26 620,38 Q585,30 545,38 Z"), ow=5)
    for (x, y, r) in ((360, 150, 16), (720, 130, 14), (300, 260, 10), (780, 250, 11)):
        sparkle(s, x, y, r, "#FFF6C0")
    # clouds drifting across the foot
    for x, y, rx in ((120, 1320, 110), (960, 1250, 100), (520, 1580, 160)):
        for dx, dy, r in ((-rx * 0.5, 10, rx * 0.45), (0, -10, rx * 0.55), (rx * 0.5, 12, rx * 0.4)):
            s.e("circle", cx=x + dx, cy=y + dy, r=r, fill="#FFFFFF", fill_opacity=0.2)
    s.save("illustrations/climb-face.svg")


def climb_ledge():
    """A long carved stone ledge, 1000 x 60: the height of one win on the board."""
    s = Svg(1000, 60, outline=5)
    s.solid("#6E5A4E", rect(8, 16, 984, 36, 14))
    s.e("rect", x=8, y=8, width=984, height=30, rx=13, fill=s.vg([(0, "#F2DDB8"), (1, "#C9A27A")], 8, 38),
        stroke=INK, stroke_width=5)
    for x in range(90, 1000, 130):
        s.e("path", d=f"M{x},{40} v12", stroke=INK, stroke_width=3, stroke_opacity=0.45)
    s.shine("M28,16 H420", 5, 0.6)
    s.save("illustrations/climb-ledge.svg")


def climber_shadow():
    s = Svg(128, 40, outline=0)
    s.e("ellipse", cx=64, cy=20, rx=56, ry=14, fill=INK, fill_opacity=0.35)
    s.save("illustrations/climber-shadow.svg")


def island_sea():
    """The sea around the island page's map, 1080 x 1920, calm enough to stretch on wide screens."""
    s = Svg(1080, 1920, outline=0)
    # The same gradient as the map's own sea, lined up with where the page shows the map (250 to 1850).
    s.e("rect", x=0, y=0, width=1080, height=1920,
        fill=s.vg([(0, "#6FDCEB"), (0.5, "#37B5D6"), (1, "#2A86C6")], 250, 1850))
    rnd = random.Random(4)
    for _ in range(30):
        x, y = rnd.uniform(-40, 1080), rnd.uniform(20, 1900)
        s.e("path", d=f"M{x:.0f},{y:.0f} q20,-12 40,0 q20,12 40,0", fill="none", stroke="#FFFFFF",
            stroke_opacity=0.3, stroke_width=6, stroke_linecap="round")
    s.save("illustrations/island-sea.svg")


def traveller():
    """A little round traveller with a backpack, in white and greys so the game can tint each one."""
    s = Svg(128, 128, outline=7.5)
    body = path("M64,18 C94,18 110,42 110,72 C110,100 92,116 64,116 C36,116 18,100 18,72 C18,42 34,18 64,18 Z")
    pack = rect(84, 52, 30, 44, 10)
    s.solid("#9AA3B8", pack)
    s.solid(s.vg([(0, "#FFFFFF"), (0.6, "#E6E9F2"), (1, "#B8C0D4")], 18, 116), body)
    s.e("path", d="M30,96 C40,110 56,114 72,113", fill="none", stroke="#A7B0C6", stroke_width=7,
        stroke_linecap="round", stroke_opacity=0.7)
    s.e("ellipse", cx=44, cy=40, rx=12, ry=7, transform="rotate(-35 44 40)", fill="#FFFFFF", fill_opacity=0.9)
    eye(s, 50, 64, 11, (0.2, 0.1), ow=5)
    eye(s, 76, 64, 11, (0.2, 0.1), ow=5)
    s.e("path", d="M54,86 Q63,94 72,86", fill="none", stroke=INK, stroke_width=5, stroke_linecap="round")
    # a little walking stick
    s.line("M104,38 L112,112", 6, "#C9A27A", ow=3.5)
    s.save("icons/traveller.svg")


if __name__ == "__main__":
    climb_face()
    climb_ledge()
    climber_shadow()
    island_sea()
    traveller()
