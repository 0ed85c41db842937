#!/usr/bin/env python3
"""Checks the shipped levels as a set: the curve, the colours, the coverage, that no two are alike, and that a
Hard or VeryHard level cannot be won by drags straight to the holes alone (by the maker's model).

    tools/levels/check-levels.py            every check, one line per problem
    tools/levels/check-levels.py --trace N  the model's Vorns after each drag of level N's solution
"""
import argparse
import importlib.machinery
import types
import json
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import board as model  # noqa: E402
from solver import direct_only  # noqa: E402

# The maker's file name has a dash, so it is loaded by path.
maker = types.ModuleType("maker")
maker.__file__ = str(HERE / "make-levels.py")
importlib.machinery.SourceFileLoader("maker", str(HERE / "make-levels.py")).exec_module(maker)

LEVELS = HERE.parents[1] / "assets" / "levels"
POWER_UPS = {"TimeFreezer", "Hammer", "CharacterPicker"}
BOOSTERS = {"Timer", "Scissor"}


def features_of(doc, b):
    """The features a level's board shows."""
    found = set()
    for rec in doc.get("characters", []):
        for flag, name in (("isStacked", "StackedCharacter"), ("isMultiStacked", "MultiStackedCharacter"),
                           ("isFrozen", "FrozenCharacter"), ("isHidden", "HiddenCharacter"),
                           ("isKey", "KeyLock"), ("isLock", "KeyLock"), ("isScissor", "ScissorRope"),
                           ("isTimeBonus", "TimeBonus"), ("isStraight", "StraightCharacter"),
                           ("isDirty", "DirtyCharacter")):
            if rec.get(flag):
                found.add(name)
    if doc.get("connectedCharacters"):
        found.add("ConnectedCharacter")
    for name, present in (("StoneWall", b.stone), ("ColoredStone", b.cstone), ("Crate", b.crate),
                          ("ScissorRope", b.rope), ("SlidingGate", b.gates), ("ColoredPath", b.colored),
                          ("MovableBox", b.boxes), ("DirtyCharacter", b.bucket)):
        if present:
            found.add(name)
    for hv in b.hole.values():
        if hv["frozen"]:
            found.add("FrozenHole")
        if len(hv["queue"]) > 1:
            found.add("MultiHole")
        if hv["permanent"]:
            found.add("PermanentHole")
    return found


def colors_of(doc, b):
    out = set()
    for v in b.vorns:
        out.update(v.colors())
    for hv in b.hole.values():
        out.update(hv["queue"])
    out.update(b.colored.values())
    out.update(b.cstone.values())
    return out


def cells_between(a, b):
    step = ((b[0] > a[0]) - (b[0] < a[0]), (b[1] > a[1]) - (b[1] < a[1]))
    out, at = [], a
    while at != b:
        at = (at[0] + step[0], at[1] + step[1])
        out.append(at)
    return out


def trace(doc):
    """Plays the solution in the model; prints the Vorns after each drag."""
    b = model.load(doc)
    for drag in doc["solution"]:
        points = [tuple(map(int, p.split(","))) for p in drag.split()]
        path = [c for a, c in zip(points, points[1:]) for c in cells_between(a, c)]
        box = next((i for i, bx in b.boxes.items() if points[0] in bx["cells"]), None)
        if box is not None:
            d = (points[-1][0] - points[0][0], points[-1][1] - points[0][1])
            k = abs(d[0]) + abs(d[1])
            b.move_box(box, (d[0] // k, d[1] // k), k)
        else:
            owner = next(((i, e) for i, v in enumerate(b.vorns) for e in (0, -1) if v.cells[e] == points[0]), None)
            if owner is None:
                print(f"{drag}: no Vorn end at {points[0]}")
                return
            kind = "hole" if path and path[-1] in b.hole else "bucket" if path and path[-1] in b.bucket else "path"
            b.apply(owner[0], owner[1], kind, path)
        print(drag, "->", [(v.color, v.cells) for v in b.vorns])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--trace", type=int)
    args = parser.parse_args()
    maker.load_palette()
    if args.trace:
        trace(json.loads((LEVELS / f"{args.trace:03d}.json").read_text()))
        return 0
    problems = []
    seen = {}
    first_seen = {}
    counts = {}
    unlocks = {"feature": {}, "powerUp": {}, "booster": {}}
    for n in range(1, 301):
        path = LEVELS / f"{n:03d}.json"
        if not path.exists():
            problems.append(f"level {n}: missing")
            continue
        doc = json.loads(path.read_text())
        b = model.load(doc)
        if doc["levelNumber"] != n:
            problems.append(f"level {n}: levelNumber {doc['levelNumber']}")
        if not doc.get("solution"):
            problems.append(f"level {n}: no solution")
        colors = sorted(colors_of(doc, b))
        close = [(a, c) for a in colors for c in colors if a < c and maker.color_distance(a, c) < maker.MIN_COLOR_DISTANCE]
        if close:
            problems.append(f"level {n}: colours that look alike: {close}")
        if n > 20 and maker.coverage(b) < 0.5:
            problems.append(f"level {n}: Vorns and obstacles cover {maker.coverage(b):.2f} of the open cells")
        sig = maker.signature(b)
        if sig in seen and n > 2:  # the two tutorials are one lesson from both ends
            problems.append(f"level {n}: the same board as level {seen[sig]}")
        seen.setdefault(sig, n)
        feats = features_of(doc, b)
        for f in feats:
            counts[f] = counts.get(f, 0) + 1
            first_seen.setdefault(f, n)
        for key, field in (("feature", "unlockFeature"), ("powerUp", "unlockPowerUp"), ("booster", "unlockBooster")):
            if doc.get(field, "None") != "None":
                unlocks[key].setdefault(doc[field], n)
        want = "VeryHard" if n % 10 == 0 and n >= 20 else "Hard" if n % 5 == 0 and n >= 10 else None
        if want and doc["levelDifficulty"] != want:
            problems.append(f"level {n}: {doc['levelDifficulty']}, not {want}")
        if doc["levelDifficulty"] in ("Hard", "VeryHard") and direct_only(b):
            problems.append(f"level {n}: {doc['levelDifficulty']} but won by drags straight to the holes")
    for name, at in maker.FEATURES:
        if unlocks["feature"].get(name) != at:
            problems.append(f"{name}: introduced at {unlocks['feature'].get(name)}, planned at {at}")
        if first_seen.get(name) != at:
            problems.append(f"{name}: first on a board at {first_seen.get(name)}, introduced at {at}")
        if counts.get(name, 0) < 10:
            problems.append(f"{name}: in {counts.get(name, 0)} levels, fewer than ten")
    if min(unlocks["feature"].values(), default=0) >= 15 or max(unlocks["feature"].values(), default=999) > 200:
        problems.append(f"features arrive from {min(unlocks['feature'].values())} to {max(unlocks['feature'].values())}")
    for key, names in (("powerUp", POWER_UPS), ("booster", BOOSTERS)):
        for name in names:
            if not 6 <= unlocks[key].get(name, 0) <= 25:
                problems.append(f"{name}: unlocked at {unlocks[key].get(name)}, not between 6 and 25")
    for p in problems:
        print(p)
    print(f"{len(problems)} problems; features: " + ", ".join(f"{k} {v}" for k, v in sorted(counts.items())))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
