#!/usr/bin/env python3
"""The level maker: writes assets/levels/NNN.json for the levels it owns, from one seed, the same every run.

    tools/levels/make-levels.py [--only 21,22,...] [--seed N]

It plans the curve (which feature each level introduces, which ones return, how hard each level is and how big its
board), then for each level builds boards at random until one passes: a model of the board (board.py) must find a
way through, Vorns and obstacles must cover at least half of the open cells, a Hard level must need a move out of
the way and a VeryHard one two, and the features on the board must be used by the way through. The way found is
written as the level's `solution`; tools/levels/replay plays it in the real game, which is the proof.
`levelTime` is written by tools/levels/replay --time from the measured playing time.
"""
import argparse
import json
import math
import pathlib
import random
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from board import DIRS, Board, Vorn  # noqa: E402
from solver import direct_only, solve  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]
LEVELS = ROOT / "assets" / "levels"

# The order in which features arrive, and the level that introduces each.
FEATURES = [
    ("StoneWall", 12), ("Crate", 22), ("FrozenCharacter", 31), ("ColoredPath", 39), ("FrozenHole", 47),
    ("StackedCharacter", 56), ("KeyLock", 64), ("HiddenCharacter", 73), ("ScissorRope", 82), ("MultiHole", 91),
    ("ColoredStone", 101), ("PermanentHole", 112), ("StraightCharacter", 123), ("TimeBonus", 134),
    ("SlidingGate", 144), ("MultiStackedCharacter", 156), ("MovableBox", 167), ("DirtyCharacter", 178),
    ("ConnectedCharacter", 189),
]
INTRO = {level: name for name, level in FEATURES}
UNLOCK_AT = {name: level for name, level in FEATURES}

# Playable colours: Gray and Dirty are looks of hidden and dirty Vorns, Cream reads as an empty cell.
PALETTE = {}


def load_palette():
    doc = json.loads((ROOT / "assets" / "configs" / "ColorTypes.json").read_text())
    for entry in doc["colorData"]:
        if entry["colorType"] not in ("Gray", "Dirty", "Cream"):
            PALETTE[entry["colorType"]] = lab(entry["color"])


def lab(hex_color):
    rgb = [int(hex_color[i:i + 2], 16) / 255 for i in (1, 3, 5)]
    lin = [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in rgb]
    x = (0.4124 * lin[0] + 0.3576 * lin[1] + 0.1805 * lin[2]) / 0.95047
    y = 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2]
    z = (0.0193 * lin[0] + 0.1192 * lin[1] + 0.9505 * lin[2]) / 1.08883
    f = [t ** (1 / 3) if t > 0.008856 else 7.787 * t + 16 / 116 for t in (x, y, z)]
    return (116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2]))


MIN_COLOR_DISTANCE = 42.0


def color_distance(a, b):
    return math.dist(PALETTE[a], PALETTE[b])


def pick_colors(rng, count):
    """`count` colours, no two of them close."""
    for _ in range(200):
        names = list(PALETTE)
        rng.shuffle(names)
        chosen = []
        for name in names:
            if all(color_distance(name, c) >= MIN_COLOR_DISTANCE for c in chosen):
                chosen.append(name)
            if len(chosen) == count:
                return chosen
    raise RuntimeError(f"no {count} colours far enough apart")


# -- the curve -----------------------------------------------------------------------------------------------------


def difficulty(n):
    if n % 10 == 0:
        return "VeryHard"
    if n % 5 == 0:
        return "Hard"
    if n in INTRO:
        return "Easy"
    return "Medium" if (n * 7) % 3 == 0 or n > 150 and n % 2 else "Easy"


def plan(rng, first, last):
    """Which features each level shows: a new one alone at its introduction, then in the next three levels, and
    later mixed with the others, the least shown first."""
    uses = {name: 0 for name, _ in FEATURES}
    out = {}
    for n in range(first, last + 1):
        if n in INTRO:
            out[n] = [INTRO[n]]
            uses[INTRO[n]] += 1
            continue
        known = [name for name, at in FEATURES if at < n]
        recent = [name for name, at in FEATURES if at < n <= at + 3]
        want = 0 if n < 12 else 1 if n < 50 else rng.choice([1, 2, 2, 3]) if n < 150 else rng.choice([2, 2, 3, 3])
        if n % 5 == 0 and n < 40:
            want = max(want, 1)
        chosen = list(recent)[:want] if recent else []
        pool = [f for f in known if f not in chosen]
        pool.sort(key=lambda f: (uses[f] + rng.random() * 3))
        while len(chosen) < want and pool:
            chosen.append(pool.pop(0))
        for f in chosen:
            uses[f] += 1
        out[n] = chosen
    return out, uses


def board_size(n, rng, intro):
    if intro:  # a small board about the one new thing
        return rng.choice([5, 6]), rng.choice([6, 7])
    t = (n - 11) / 289
    w = 5 + 4 * t + rng.uniform(-0.6, 0.6)
    h = 7 + 5 * t + rng.uniform(-0.6, 0.8)
    return max(5, min(9, round(w))), max(6, min(12, round(h)))


# -- shapes --------------------------------------------------------------------------------------------------------


def carve(board, rng, n):
    """Cuts a shape into the rectangle: corners, notches, pillars; mostly mirrored left to right."""
    w, h = board.w, board.h
    blocks = set()
    style = rng.choice(["rect", "corners", "notch", "pillars", "cross", "waist", "steps", "island"])
    if n < 15:
        style = rng.choice(["rect", "corners", "pillars"])
    if style == "corners":
        for cx, cy in [(0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)]:
            if rng.random() < 0.6:
                blocks.add((cx, cy))
                if rng.random() < 0.5 and w > 5:
                    blocks.add((cx + (1 if cx == 0 else -1), cy))
    elif style == "notch":
        side = rng.choice(["left", "right", "top", "bottom"])
        length = rng.randint(2, max(2, (h if side in ("left", "right") else w) // 3))
        if side in ("left", "right"):
            y0 = rng.randint(1, h - length - 1)
            x = 0 if side == "left" else w - 1
            blocks.update((x, y0 + i) for i in range(length))
        else:
            x0 = rng.randint(1, w - length - 1)
            y = 0 if side == "top" else h - 1
            blocks.update((x0 + i, y) for i in range(length))
    elif style == "pillars":
        for _ in range(rng.randint(1, 2 + (w * h) // 30)):
            x, y = rng.randint(1, w - 2), rng.randint(1, h - 2)
            blocks.add((x, y))
            if rng.random() < 0.4:
                blocks.add((x, y + 1) if y + 1 < h - 1 else (x, y))
    elif style == "cross":
        a, b = rng.randint(1, max(1, w // 4)), rng.randint(1, max(1, h // 4))
        for cx in (range(a), range(w - a, w)):
            for cy in (range(b), range(h - b, h)):
                blocks.update((x, y) for x in cx for y in cy)
    elif style == "waist":
        y0 = rng.randint(2, h - 4)
        for y in range(y0, y0 + rng.randint(1, 2)):
            blocks.add((0, y))
            blocks.add((w - 1, y))
    elif style == "steps":
        for i in range(min(w, h) // 3 + 1):
            for j in range(i + 1):
                blocks.add((j, i))
                blocks.add((w - 1 - j, h - 1 - i))
        blocks = {b for b in blocks if len(blocks) < w * h // 5} or blocks
    elif style == "island":
        cx, cy = w // 2 - 1 + rng.randint(0, 1), h // 2 - 1 + rng.randint(0, 1)
        blocks.update({(cx, cy), (cx + 1, cy), (cx, cy + 1), (cx + 1, cy + 1)} if w >= 6 else {(cx, cy)})
    if rng.random() < 0.7:  # mirrored left to right
        blocks |= {(w - 1 - x, y) for x, y in blocks}
    for c in blocks:
        if board.inside(c):
            board.kind[c] = "block"
    return style


def connected(board, cells):
    cells = set(cells)
    if not cells:
        return False
    start = next(iter(cells))
    seen, todo = {start}, [start]
    while todo:
        c = todo.pop()
        for d in DIRS:
            n = (c[0] + d[0], c[1] + d[1])
            if n in cells and n not in seen:
                seen.add(n)
                todo.append(n)
    return len(seen) == len(cells)


# -- building a board ----------------------------------------------------------------------------------------------


class Maker:
    def __init__(self, n, features, rng):
        self.n, self.features, self.rng = n, features, rng
        self.intro = n in INTRO

    def free_cells(self, b):
        busy = b.occupied()
        return [c for c, k in b.kind.items() if k == "path" and c not in busy and c not in b.crate
                and c not in b.rope and c not in b.colored and c not in b.bucket
                and not any(c in line for line in b.gates)]

    def snake(self, b, length, free, straight=False):
        rng = self.rng
        for _ in range(60):
            start = rng.choice(sorted(free))
            cells = [start]
            heading = rng.choice(DIRS)
            while len(cells) < length:
                options = [heading] if straight else ([heading] * 3 + DIRS)
                rng.shuffle(options)
                moved = False
                for d in options:
                    nxt = (cells[-1][0] + d[0], cells[-1][1] + d[1])
                    if nxt in free and nxt not in cells:
                        cells.append(nxt)
                        heading = d
                        moved = True
                        break
                if not moved:
                    break
            if len(cells) == length:
                return cells
        return None

    def build(self):
        rng, n = self.rng, self.n
        w, h = board_size(n, rng, self.intro)
        b = Board(w, h)
        style = carve(b, rng, n)
        open_cells = [c for c, k in b.kind.items() if k != "block"]
        if not connected(b, open_cells):
            return None
        feats = set(self.features)
        colors_wanted = min(7, 3 + (w * h) // 22 + rng.randint(0, 1))
        if self.intro:
            colors_wanted = min(colors_wanted, 4)
        palette = pick_colors(rng, colors_wanted)
        extra = {}  # annotations for the "matters" check
        # Obstacles on the board before the Vorns.
        self.place_cell_features(b, feats, extra)
        # The Vorns.
        target = 0.5 if n > 20 else 0.42
        if self.intro:
            target = 0.5 if n > 20 else 0.45
        count_open = sum(1 for k in b.kind.values() if k != "block")
        vorns = []
        max_len = 3 + (w * h) // 30
        tries = 0
        while tries < 200:
            tries += 1
            free = self.free_cells(b)
            covered = sum(len(v.cells) for v in vorns) + self.obstacle_cells(b)
            holes_needed = len(vorns) + 1
            if covered / count_open >= target + rng.uniform(0, 0.08) or len(free) < holes_needed * 2 + 6:
                break
            length = rng.randint(2, max_len)
            cells = self.snake(b, length, set(free))
            if not cells:
                continue
            v = Vorn(palette[len(vorns) % len(palette)], cells, name=len(vorns))
            vorns.append(v)
            b.vorns.append(v)
        if len(vorns) < 2:
            return None
        rng.shuffle(palette)
        for i, v in enumerate(vorns):
            v.color = palette[i % len(palette)]
        if not self.place_vorn_features(b, feats, palette, extra):
            return None
        if not self.place_holes(b, feats, palette, extra):
            return None
        return b, extra, style

    def obstacle_cells(self, b):
        cells = set(b.crate) | b.rope | set(b.colored) | b.bucket | set(b.stone) | set(b.cstone)
        for line in b.gates:
            cells |= set(line)
        for box in b.boxes.values():
            cells |= set(box["cells"])
        return len(cells)

    def edge_cells(self, b, free):
        def edge(c):
            return any(not b.inside((c[0] + d[0], c[1] + d[1])) or b.kind[(c[0] + d[0], c[1] + d[1])] == "block"
                       for d in DIRS)
        return [c for c in free if edge(c)]

    def place_cell_features(self, b, feats, extra):
        rng = self.rng
        w, h = b.w, b.h
        free = self.free_cells(b)
        if "StoneWall" in feats:
            for _ in range(rng.randint(2, 4)):
                c = rng.choice(self.free_cells(b))
                b.kind[c] = "block"
                b.stone[c] = rng.randint(1, 3)
        if "ColoredStone" in feats:
            for _ in range(rng.randint(1, 3)):
                c = rng.choice(self.free_cells(b))
                b.kind[c] = "block"
                b.cstone[c] = None  # coloured once the Vorns have colours
        if "Crate" in feats:
            for _ in range(rng.randint(1, 2)):
                c = rng.choice(self.free_cells(b))
                size = rng.choice([(1, 1), (2, 1), (1, 2), (2, 2)])
                cells = [(c[0] + i, c[1] + j) for i in range(size[0]) for j in range(size[1])]
                fc = set(self.free_cells(b))
                if all(x in fc for x in cells):
                    value = rng.randint(1, 3)
                    if any(b.crate.get((x + dx, y + dy)) == value for x, y in cells for dx, dy in DIRS):
                        continue
                    for x in cells:
                        b.crate[x] = value
        if "ScissorRope" in feats:
            for _ in range(rng.randint(1, 2)):
                c = rng.choice(self.free_cells(b))
                d = rng.choice([(1, 0), (0, 1)])
                length = rng.randint(1, 3)
                cells = [(c[0] + d[0] * i, c[1] + d[1] * i) for i in range(length)]
                fc = set(self.free_cells(b))
                cells = [x for x in cells if x in fc]
                b.rope.update(cells)
        if "SlidingGate" in feats:
            for _ in range(20):
                c = rng.choice(self.free_cells(b))
                d = rng.choice(DIRS)
                length = rng.randint(2, 4)
                cells = [(c[0] + d[0] * i, c[1] + d[1] * i) for i in range(length)]
                fc = set(self.free_cells(b))
                if all(x in fc for x in cells):
                    b.gates.append(cells)
                    break
        if "MovableBox" in feats:
            for box_id in range(1, rng.randint(1, 2) + 1):
                for _ in range(20):
                    c = rng.choice(self.free_cells(b))
                    size = rng.choice([(1, 1), (2, 1), (1, 2), (2, 2)])
                    cells = [(c[0] + i, c[1] + j) for j in range(size[1]) for i in range(size[0])]
                    fc = set(self.free_cells(b))
                    if all(x in fc for x in cells):
                        direction = rng.choice(["Horizontal", "Vertical", "AllDirections"])
                        if size == (2, 1):
                            direction = rng.choice(["Vertical", "AllDirections"])
                        if size == (1, 2):
                            direction = rng.choice(["Horizontal", "AllDirections"])
                        b.boxes[box_id] = {"cells": cells, "dir": direction}
                        break
        if "ColoredPath" in feats:
            extra["colored_pending"] = True
        if "DirtyCharacter" in feats:
            for _ in range(rng.randint(1, 2)):
                b.bucket.add(rng.choice(self.free_cells(b)))
        del free, w, h

    def place_vorn_features(self, b, feats, palette, extra):
        rng = self.rng
        vorns = b.vorns
        pick = list(range(len(vorns)))
        rng.shuffle(pick)

        def take():
            return vorns[pick.pop()] if pick else None

        total = len(vorns)
        if "ConnectedCharacter" in feats:
            # Join two Vorns that touch end to end into a chain.
            joined = False
            for a in vorns:
                for c in vorns:
                    if a is c or a.color == c.color or joined:
                        continue
                    for ea in (0, -1):
                        for ec in (0, -1):
                            pa, pc = a.cells[ea], c.cells[ec]
                            if abs(pa[0] - pc[0]) + abs(pa[1] - pc[1]) == 1 and not joined:
                                first = a.cells if ea == -1 else a.cells[::-1]
                                second = c.cells if ec == 0 else c.cells[::-1]
                                a.members = [(a.color, len(first)), (c.color, len(second))]
                                a.cells = first + second
                                vorns.remove(c)
                                joined = True
            if not joined:
                return False
            pick[:] = [i for i in range(len(vorns)) if not vorns[i].members]
            rng.shuffle(pick)
        if "StackedCharacter" in feats or "MultiStackedCharacter" in feats:
            v = take()
            if not v:
                return False
            layers = 1 if "StackedCharacter" in feats and "MultiStackedCharacter" not in feats else 2
            v.layers = [c for c in rng.sample(palette, min(len(palette), layers + 1)) if c != v.color][:layers]
            v.multi = layers > 1 or ("MultiStackedCharacter" in feats and rng.random() < 0.5)
        if "FrozenCharacter" in feats:
            for _ in range(rng.randint(1, 2)):
                v = take()
                if v:
                    v.frozen = rng.randint(1, max(1, min(3, total - 1)))
        if "HiddenCharacter" in feats:
            for _ in range(rng.randint(1, 2)):
                v = take()
                if v:
                    v.hidden = rng.randint(1, max(1, min(3, total - 1)))
        if "KeyLock" in feats:
            key_color = rng.choice(["Yellow", "Blue"] if "Yellow" in palette else ["Yellow", "Red"])
            k, lk = take(), take()
            if not (k and lk):
                return False
            k.key = key_color
            lk.lock = (key_color, 1)
            if rng.random() < 0.4:
                k2 = take()
                if k2:
                    k2.key = key_color
                    lk.lock = (key_color, 2)
        if "ScissorRope" in feats:
            v = take()
            if not v or not b.rope:
                return False
            v.scissor = True
        if "TimeBonus" in feats:
            for _ in range(rng.randint(1, 2)):
                v = take()
                if v:
                    v.bonus = True
        if "StraightCharacter" in feats:
            lines = [i for i in pick if len({x for x, _ in vorns[i].cells}) == 1 or len({y for _, y in vorns[i].cells}) == 1]
            if not lines:
                return False
            for i in lines[: rng.randint(1, 3)]:
                vorns[i].straight = True
                pick.remove(i)
        if "DirtyCharacter" in feats:
            for _ in range(len(b.bucket)):
                v = take()
                if v:
                    v.dirty = True
        if "ColoredPath" in feats:
            # A short run of path cells in one Vorn's colour.
            free = self.free_cells(b)
            for _ in range(rng.randint(1, 2)):
                color = rng.choice(palette)
                c = rng.choice(free)
                d = rng.choice([(1, 0), (0, 1)])
                for i in range(rng.randint(2, 4)):
                    x = (c[0] + d[0] * i, c[1] + d[1] * i)
                    if x in free:
                        b.colored[x] = color
        for c in b.cstone:
            b.cstone[c] = rng.choice([v.color for v in vorns if not v.members])
        return True

    def place_holes(self, b, feats, palette, extra):
        """One hole for each Vorn and each stacked layer; a permanent hole serves all Vorns of its colour and a
        multi-hole several colours in turn."""
        rng = self.rng
        needs = []
        for v in b.vorns:
            needs += v.colors()
        free = self.free_cells(b)
        edge = self.edge_cells(b, free)
        holes = []  # list of dicts before placing
        if "PermanentHole" in feats:
            counts = {}
            for c in needs:
                counts[c] = counts.get(c, 0) + 1
            shared = [c for c, k in counts.items() if k >= 2]
            if not shared:
                # Recolour a Vorn so that two share a colour.
                singles = [v for v in b.vorns if not v.members and not v.layers]
                if len(singles) < 2:
                    return False
                singles[1].color = singles[0].color
                needs = [c for v in b.vorns for c in v.colors()]
                shared = [singles[0].color]
            color = rng.choice(shared)
            holes.append(dict(queue=[color], permanent=True))
            needs = [c for c in needs if c != color]
        if "MultiHole" in feats:
            distinct = list(dict.fromkeys(needs))
            rng.shuffle(distinct)
            if len(distinct) < 2:
                return False
            queue = distinct[: rng.randint(2, min(3, len(distinct)))]
            holes.append(dict(queue=queue, permanent=False))
            for c in queue:
                needs.remove(c)
        for c in needs:
            holes.append(dict(queue=[c], permanent=False))
        if len(holes) > len(free):
            return False
        spots = edge[:] if len(edge) >= len(holes) else free[:]
        rng.shuffle(spots)
        # Spread holes: avoid putting two next to each other when possible.
        chosen = []
        for s in spots:
            if len(chosen) == len(holes):
                break
            if any(abs(s[0] - o[0]) + abs(s[1] - o[1]) <= 1 for o in chosen) and len(spots) > 2 * len(holes):
                continue
            chosen.append(s)
        if len(chosen) < len(holes):
            return False
        for spot, hole in zip(chosen, holes):
            b.kind[spot] = "hole"
            b.hole[spot] = dict(queue=hole["queue"], frozen=0, permanent=hole["permanent"], off=False)
        if "FrozenHole" in feats:
            plain = [c for c, hv in b.hole.items() if not hv["permanent"]]
            for c in rng.sample(plain, min(len(plain), rng.randint(1, 2))):
                b.hole[c]["frozen"] = rng.randint(1, max(1, min(3, len(b.vorns) - 1)))
        if "Crate" in feats and rng.random() < 0.6:
            c = rng.choice(list(b.hole))
            b.crate[c] = rng.randint(1, 2)
        for c, hv in b.hole.items():
            for color in hv["queue"][:1]:
                b.initial_holes[color] = b.initial_holes.get(color, 0) + 1
        return True


# -- checks --------------------------------------------------------------------------------------------------------


def coverage(b):
    open_cells = [c for c, k in b.kind.items() if k != "block" or c in b.stone or c in b.cstone]
    covered = set(c for v in b.vorns for c in v.cells)
    covered |= set(b.crate) | b.rope | set(b.colored) | b.bucket | set(b.stone) | set(b.cstone)
    for line in b.gates:
        covered |= set(line)
    for box in b.boxes.values():
        covered |= set(box["cells"])
    return len(covered) / len(open_cells)


def matters(b, feats, log):
    """Each feature on the board takes part in the way through."""
    walked = set(c for kind, _, _, path in log if kind == "vorn" for c in path)
    for f in feats:
        if f == "StoneWall" and not walked & set(b.stone):
            return f
        if f == "ColoredStone" and not walked & set(b.cstone):
            return f
        if f == "Crate" and not (walked & set(b.crate)):
            return f
        if f == "ScissorRope" and not walked & b.rope:
            return f
        if f == "SlidingGate" and not walked & set(c for line in b.gates for c in line):
            return f
        if f == "ColoredPath" and not walked & set(b.colored):
            return f
        if f == "MovableBox" and not any(kind == "box" for kind, _, _, _ in log):
            return f
    return None


def wash_gaps(log, b):
    """After a dirty Vorn steps onto a bucket, the next drag is another Vorn's: the wash takes a moment, during which
    the washed Vorn does not answer (a box's short shove does not cover it)."""
    for first, second in zip(log, log[1:]):
        if first[0] == "vorn" and first[3] and first[3][-1] in b.bucket and (second[0] == "box"
                                                                             or second[1] == first[1]):
            return False
    return True


def signature(b):
    """The board with colours numbered by first appearance, the same for mirror images and recolourings."""
    forms = []
    for fx in (False, True):
        for fy in (False, True):
            def m(c):
                return (b.w - 1 - c[0] if fx else c[0], b.h - 1 - c[1] if fy else c[1])
            names = {}

            def cn(color):
                return names.setdefault(color, len(names))
            cells = sorted((m(c), k, tuple(cn(x) for x in b.hole[c]["queue"]) if k == "hole" else ())
                           for c, k in b.kind.items())
            vs = sorted(tuple(sorted(m(c) for c in v.cells)) for v in b.vorns)
            forms.append(repr((b.w, b.h, cells, vs)))
    return min(forms)


# -- writing -------------------------------------------------------------------------------------------------------

MARKS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789@$%&*+=?!~^"


def cell_value(b, c):
    k = b.kind[c]
    value = None
    if k == "hole":
        hv = b.hole[c]
        hole = {"colorType": hv["queue"][0]}
        if hv["frozen"]:
            hole.update(isFrozen=True, frozenValue=hv["frozen"])
        if len(hv["queue"]) > 1:
            hole.update(isMultiHole=True, multiColorType=hv["queue"][1:])
        if hv["permanent"]:
            hole["isPermanent"] = True
        value = {"cellType": "Hole", "holeCellValue": hole}
    elif k == "block":
        box = next((i for i, bx in b.boxes.items() if c in bx["cells"]), None)
        if c in b.stone:
            value = {"cellType": "Block", "blockCellValue": {"isStoneWall": True, "stoneValue": b.stone[c]}}
        elif c in b.cstone:
            value = {"cellType": "Block", "blockCellValue": {"isColoredStone": True, "colorType": b.cstone[c]}}
        elif box is None:
            value = None if c not in b.crate else {"cellType": "Block"}
    else:
        box = next((i for i, bx in b.boxes.items() if c in bx["cells"]), None)
        if box is not None:
            value = {"cellType": "Block", "blockCellValue": {"isMovableBox": True, "movableBoxId": box,
                                                             "movableDirectionType": b.boxes[box]["dir"]}}
        else:
            path = {}
            if c in b.colored:
                path.update(isColoredPath=True, colorType=b.colored[c])
            if c in b.rope:
                path["isRope"] = True
            if c in b.bucket:
                path["isBucket"] = True
            for line in b.gates:
                if c in line:
                    path["isSlidingGate"] = True
                    if line.index(c) == 0:
                        path["isGate"] = True
            value = {"cellType": "Path", "pathCellValue": path} if path else None
    if c in b.crate:
        value = dict(value or {"cellType": "Path"})
        value["crateCellValue"] = {"isCrate": True, "crateValue": b.crate[c]}
    return value


def vorn_record(v, cells=None, member=False):
    cells = cells or v.cells
    normal = {"colorType": v.color, "positions": [[x + 1, y + 1] for x, y in cells]}
    rec = {"normalCharacterValue": normal}
    if v.layers:
        rec["isMultiStacked" if v.multi else "isStacked"] = True
        rec["stackedCharacterValue"] = [{"colorType": c} for c in v.layers]
    if v.frozen:
        rec.update(isFrozen=True, frozenCharacterValue={"frozenValue": v.frozen})
    if v.key:
        rec.update(isKey=True, keyCharacterValue={"colorType": v.key})
    if v.lock:
        rec.update(isLock=True, lockCharacterValue={"colorType": v.lock[0], "lockValue": v.lock[1]})
    if v.hidden:
        rec.update(isHidden=True, hiddenCharacterValue={"hiddenValue": v.hidden})
    for flag, name in ((v.scissor, "isScissor"), (v.bonus, "isTimeBonus"), (v.straight, "isStraight"),
                       (v.dirty, "isDirty")):
        if flag:
            rec[name] = True
    return rec


def document(n, b, solution, extras):
    rows, legend, marks = [], {}, {}
    for y in range(b.h):
        row = ""
        for x in range(b.w):
            value = cell_value(b, (x, y))
            if value is None:
                row += "#" if b.kind[(x, y)] == "block" else "."
                continue
            key = json.dumps(value, sort_keys=True)
            if key not in marks:
                marks[key] = MARKS[len(marks)]
                legend[marks[key]] = value
            row += marks[key]
        rows.append(row)
    characters, chains = [], []
    for v in b.vorns:
        if v.members:
            members, at = [], 0
            for i, (color, length) in enumerate(v.members):
                part = v.cells[at:at + length]
                at += length
                normal = {"colorType": color, "isConnected": True, "positions": [[x + 1, y + 1] for x, y in part]}
                if i > 0:
                    normal["positionFromHead"] = False
                members.append({"normalCharacterValue": normal})
            chains.append({"connectedCharacter": members})
        else:
            characters.append(vorn_record(v))
    doc = {"levelNumber": n, "levelDifficulty": difficulty(n)}
    doc.update(extras)
    doc.update({"levelTime": 300, "map": rows, "legend": legend, "characters": characters})
    if chains:
        doc["connectedCharacters"] = chains
    doc["solution"] = solution
    return doc


def dump(doc):
    """One member a line, the map one row a line, each Vorn on a line of its own."""
    lines = []
    for key, value in doc.items():
        if key == "map":
            rows = (",\n" + " " * 10).join(json.dumps(row) for row in value)
            lines.append(f'  "map": [{rows}]')
        elif key in ("characters", "connectedCharacters", "solution") or (key == "legend" and value):
            inner = [f"    {json.dumps(k)}: {json.dumps(v)}" for k, v in value.items()] if key == "legend" else \
                [f"    {json.dumps(v)}" for v in value]
            open_, close = ("{", "}") if key == "legend" else ("[", "]")
            lines.append(f"  {json.dumps(key)}: {open_}\n" + ",\n".join(inner) + f"\n  {close}")
        else:
            lines.append(f"  {json.dumps(key)}: {json.dumps(value, ensure_ascii=False)}")
    return "{\n" + ",\n".join(lines) + "\n}\n"


# Power-ups and boosters arrive early; levels 7 and 9 are written by hand-levels.py.
UNLOCKS = {13: {"unlockPowerUp": "Hammer"}, 16: {"unlockBooster": "Scissor"}, 18: {"unlockPowerUp": "CharacterPicker"}}


def hand_board(design):
    from hand import HOLES
    rows = design["map"]
    b = Board(len(rows[0]), len(rows))
    for y, row in enumerate(rows):
        for x, mark in enumerate(row):
            c = (x, y)
            if mark == "#":
                b.kind[c] = "block"
            elif mark.isdigit():
                b.kind[c] = "block"
                b.stone[c] = int(mark)
            elif mark in HOLES:
                b.kind[c] = "hole"
                b.hole[c] = dict(queue=[HOLES[mark]], frozen=0, permanent=False, off=False)
    for c, color in design.get("extra_holes", {}).items():
        b.kind[c] = "hole"
        b.hole[c] = dict(queue=[color], frozen=0, permanent=False, off=False)
    for i, (color, cells) in enumerate(design["vorns"]):
        b.vorns.append(Vorn(color, cells, name=i))
    for hv in b.hole.values():
        b.initial_holes[hv["queue"][0]] = b.initial_holes.get(hv["queue"][0], 0) + 1
    return b


def make_hand(design, seen):
    n = design["number"]
    b = hand_board(design)
    colors = sorted({v.color for v in b.vorns})
    close = [(a, c) for a in colors for c in colors if a < c and color_distance(a, c) < MIN_COLOR_DISTANCE]
    if close:
        return None, f"close colours {close}"
    found = solve(b, max_aside=4, limit=6)
    if not found:
        return None, "the model finds no way through"
    log, asides = found
    diff = difficulty(n)
    if diff in ("Hard", "VeryHard") and direct_only(b):
        return None, "it can be won by drags straight to the holes"
    seen.add(signature(b))
    extras = {"unlockFeature": INTRO[n]} if n in INTRO else {}
    extras.update(UNLOCKS.get(n, {}))
    return document(n, b, [drag for _, _, drag, _ in log], extras), dict(asides=asides, coverage=round(coverage(b), 2))


# Levels tuned by hand in their files after the maker made them: the maker leaves them alone, and --resolve finds
# and writes the solution of such a file again after an edit.
TUNED = {22, 39, 47, 82, 101, 144}  # introductions laid out again by hand

# Levels whose first board the real game did not win in the replay take the next board of their own sequence.
SALT = {180: 1, 247: 1, 279: 1}


def make(n, feats, seed, seen):
    rng = random.Random(seed * 1000 + n + 100000 * SALT.get(n, 0))
    diff = difficulty(n)
    for attempt in range(4000):
        built = Maker(n, feats, rng).build()
        if not built:
            continue
        b, extra, style = built
        cov = coverage(b)
        if n > 20 and cov < 0.5:
            continue
        found = solve(b, max_aside=3 if diff == "VeryHard" else 2, limit=5)
        if not found:
            continue
        log, asides = found
        if not wash_gaps(log, b):
            continue
        if diff == "Hard" and (asides < 1 or direct_only(b)):
            continue
        if diff == "VeryHard" and (asides < 2 or direct_only(b)):
            continue
        if diff in ("Easy",) and asides > 1:
            continue
        if matters(b, feats, log):
            continue
        sig = signature(b)
        if sig in seen:
            continue
        seen.add(sig)
        extras = {}
        if n in INTRO:
            extras["unlockFeature"] = INTRO[n]
        extras.update(UNLOCKS.get(n, {}))
        doc = document(n, b, [drag for _, _, drag, _ in log], extras)
        return doc, dict(attempt=attempt, asides=asides, coverage=round(cov, 2), style=style, size=(b.w, b.h),
                         vorns=len(b.vorns))
    return None, None


def resolve(numbers):
    """Finds the way through hand-edited level files again and writes it as their solution."""
    import board as model
    failed = 0
    for n in numbers:
        path = LEVELS / f"{n:03d}.json"
        doc = json.loads(path.read_text())
        b = model.load(doc)
        found = solve(b, max_aside=4, limit=6)
        problem = None
        if not found:
            problem = "the model finds no way through"
        elif doc["levelDifficulty"] in ("Hard", "VeryHard") and direct_only(b):
            problem = "it can be won by drags straight to the holes"
        elif n > 20 and coverage(b) < 0.5:
            problem = f"Vorns and obstacles cover only {coverage(b):.2f}"
        elif not wash_gaps(found[0], b):
            problem = "a washed Vorn would be dragged at once"
        if problem:
            print(f"level {n}: {problem}")
            failed += 1
            continue
        doc["solution"] = [drag for _, _, drag, _ in found[0]]
        path.write_text(dump(doc))
        print(f"level {n}: {len(doc['solution'])} drags, {found[1]} out of the way, coverage {coverage(b):.2f}")
    return 1 if failed else 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--only", default="")
    parser.add_argument("--first", type=int, default=11)
    parser.add_argument("--last", type=int, default=300)
    parser.add_argument("--seed", type=int, default=7)
    parser.add_argument("--skip", default="", help="levels made by hand, left alone")
    parser.add_argument("--resolve", default="", help="levels whose files were edited by hand: solve them again")
    args = parser.parse_args()
    load_palette()
    if args.resolve:
        return resolve([int(x) for x in args.resolve.split(",")])
    rng = random.Random(args.seed)
    plans, uses = plan(rng, 11, 300)
    only = {int(x) for x in args.only.split(",") if x} or set(range(args.first, args.last + 1))
    skip = {int(x) for x in args.skip.split(",") if x} | TUNED
    seen = set()
    failed = []
    from hand import LEVELS as HAND
    hand = {design["number"]: design for design in HAND}
    for n in sorted(only - skip):
        if n in hand:
            doc, info = make_hand(hand[n], seen)
        else:
            doc, info = make(n, plans[n], args.seed, seen)
        if not doc:
            print(f"level {n}: nothing found for {plans[n]} {info or ''}", flush=True)
            failed.append(n)
            continue
        path = LEVELS / f"{n:03d}.json"
        old = json.loads(path.read_text()) if path.exists() else None
        if old and old.get("levelTime") and old.get("map") == doc["map"] and old.get("solution") == doc["solution"]:
            doc["levelTime"] = old["levelTime"]  # keep the measured time of an unchanged level
        path.write_text(dump(doc))
        print(f"level {n}: {doc['levelDifficulty']:8} {','.join(plans[n]) or '-':40} {info}", flush=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
