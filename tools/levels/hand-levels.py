#!/usr/bin/env python3
"""Writes the hand-made opening levels (assets/levels/001.json to 010.json).

Each Vorn is listed head first as board cells (x, y) from 0; the files store them from 1. Each solution is
one drag per line in the headless player's form, and is checked here against a small snake model: an end
moves one cell at a time, never into a block, another hole or a cell under a Vorn, and a Vorn whose end
reaches the hole of its colour leaves the board, the hole turning into a path; a drag that reaches no hole moves a Vorn out of the way.
"""
import json
import pathlib
import sys

HOLE = {"r": "Red", "y": "Yellow", "b": "Blue", "g": "Green", "p": "Purple", "c": "Cyan", "o": "Orange",
        "k": "Pink", "n": "Brown"}

LEVELS = [
    dict(number=1, time=60, map=["...c", "....", "....", "....", "...."],
         vorns=[("Cyan", [(1, 2), (1, 3), (1, 4)])],
         solution=["1,2 1,0 3,0"]),
    dict(number=2, time=60, map=["....", "....", "....", "....", "c..."],
         vorns=[("Cyan", [(2, 0), (2, 1), (2, 2)])],
         solution=["2,2 2,4 0,4"]),
    dict(number=3, time=60, map=["r...y", ".....", ".....", ".....", ".....", "....."],
         vorns=[("Red", [(1, 1), (2, 1), (3, 1), (4, 1)]), ("Yellow", [(2, 3), (2, 4), (2, 5)])],
         solution=["1,1 0,1 0,0", "2,3 2,1 4,1 4,0"]),
    dict(number=4, time=45, map=["g...b", ".....", ".....", ".....", ".....", "..k.."],
         vorns=[("Green", [(1, 2), (1, 3), (1, 4)]), ("Blue", [(3, 2), (3, 3), (3, 4)]),
                ("Pink", [(0, 4), (0, 3), (0, 2)])],
         solution=["1,2 1,0 0,0", "3,2 3,0 4,0", "0,4 0,5 2,5"]),
    dict(number=5, time=60, map=["r...c", ".....", ".....", ".....", ".....", ".....", "....y"],
         vorns=[("Red", [(1, 1), (1, 2), (1, 3), (1, 4)]), ("Cyan", [(3, 2), (3, 3), (3, 4), (3, 5)]),
                ("Yellow", [(2, 3), (2, 4), (2, 5), (2, 6)])],
         solution=["1,1 1,0 0,0", "3,2 3,0 4,0", "2,6 4,6"]),
    dict(number=6, time=60, map=["b....g", ".##...", "......", "...##.", "......", "......", "r....."],
         vorns=[("Blue", [(3, 2), (2, 2), (1, 2), (0, 2)]), ("Green", [(5, 3), (5, 4), (5, 5), (5, 6)]),
                ("Red", [(2, 4), (3, 4), (4, 4), (4, 5)])],
         solution=["3,2 3,0 0,0", "5,3 5,0", "2,4 0,4 0,6"]),
    dict(number=7, time=70, unlock={"unlockBooster": "Timer"}, map=["y....p", "......", ".#..#.", ".#..#.", "......", "......", "......", "c....k"],
         vorns=[("Yellow", [(1, 1), (2, 1), (3, 1), (4, 1)]), ("Purple", [(5, 4), (5, 5), (5, 6)]),
                ("Cyan", [(2, 5), (3, 5), (4, 5)]), ("Pink", [(3, 4), (3, 3), (3, 2)])],
         solution=["1,1 0,1 0,0", "5,4 5,0", "2,5 0,5 0,7", "3,4 3,6 5,6 5,7"]),
    dict(number=8, time=70, difficulty="Medium",
         map=["r....y", "......", "..##..", "......", "......", "..##..", "......", "g....b"],
         vorns=[("Red", [(1, 3), (1, 4), (2, 4), (3, 4)]), ("Yellow", [(4, 3), (5, 3), (5, 4), (5, 5)]),
                ("Green", [(2, 6), (3, 6), (4, 6)]), ("Blue", [(4, 4), (4, 5)])],
         solution=["1,3 1,0 0,0", "4,3 4,0 5,0", "2,6 0,6 0,7", "4,5 4,7 5,7"]),
    dict(number=9, time=80, difficulty="Medium", unlock={"unlockPowerUp": "TimeFreezer"},
         map=["p....c", "......", "......", "#....#", "..r...", "#....#", "......", "......", "n....y"],
         vorns=[("Purple", [(2, 1), (3, 1), (4, 1)]), ("Cyan", [(4, 2), (3, 2), (2, 2), (1, 2)]),
                ("Red", [(4, 6), (4, 7), (3, 7), (2, 7)]), ("Brown", [(1, 7), (1, 6), (1, 5)]),
                ("Yellow", [(3, 3), (2, 3), (1, 3)])],
         solution=["2,1 0,1 0,0", "4,2 5,2 5,0", "4,6 4,4 2,4", "1,7 1,8 0,8", "3,3 4,3 4,8 5,8"]),
    # Hard: the cyan Vorn stands in the blue one's way, and the green one has to make room for the blue one first.
    dict(number=10, time=80, difficulty="Hard",
         map=["g.#..b", "..#...", "c.....", ".####.", "......", "...y..", "..##..", "......", "r....k"],
         vorns=[("Blue", [(3, 1), (3, 2), (2, 2), (1, 2)]), ("Green", [(0, 4), (1, 4), (2, 4), (3, 4)]),
                ("Yellow", [(5, 2), (5, 3), (5, 4)]), ("Red", [(4, 7), (3, 7), (2, 7), (1, 7)]),
                ("Pink", [(4, 6), (4, 5), (4, 4)]), ("Cyan", [(4, 0), (4, 1)])],
         solution=["1,7 0,7 0,8", "4,6 5,6 5,8", "5,4 4,4 4,5 3,5", "1,2 1,1", "3,2 5,2 5,0", "4,1 3,1 3,2 0,2",
                   "0,4 0,0"]),
]


def cells_between(a, b):
    """The cells a finger passes gliding straight from a to b (rows or columns only)."""
    (ax, ay), (bx, by) = a, b
    if ax != bx and ay != by:
        raise ValueError(f"{a} to {b} is not along a row or a column")
    step = ((bx > ax) - (bx < ax), (by > ay) - (by < ay))
    out, at = [], a
    while at != b:
        at = (at[0] + step[0], at[1] + step[1])
        out.append(at)
    return out


def check(level):
    grid = level["map"]
    width, height = len(grid[0]), len(grid)
    assert all(len(row) == width for row in grid), "ragged map"
    vorns = {i: (color, list(cells)) for i, (color, cells) in enumerate(level["vorns"])}
    occupied = lambda: {c for _, cells in vorns.values() for c in cells}
    used = set()  # a hole that took its Vorn is a path from then on
    for drag in level["solution"]:
        points = [tuple(map(int, p.split(","))) for p in drag.split()]
        owner = next((i for i, (_, cells) in vorns.items() if points[0] in (cells[0], cells[-1])), None)
        if owner is None:
            return f"drag {drag!r} does not start on a Vorn's end"
        color, cells = vorns[owner]
        if cells[-1] == points[0]:
            cells.reverse()  # the dragged end leads
        path = [c for a, b in zip(points, points[1:]) for c in cells_between(a, b)]
        for cell in path:
            x, y = cell
            if not (0 <= x < width and 0 <= y < height):
                return f"drag {drag!r} leaves the board"
            mark = grid[y][x]
            if mark == "#" or cell in occupied():
                return f"drag {drag!r} runs into {cell}"
            if mark in HOLE and cell not in used:
                if HOLE[mark] != color:
                    return f"drag {drag!r}: {color} meets a {HOLE[mark]} hole at {cell}"
                del vorns[owner]
                used.add(cell)
                break
            cells.insert(0, cell)
            cells.pop()
    return f"{len(vorns)} Vorns left" if vorns else None


def write(level, folder):
    legend = {}
    for row in level["map"]:
        for mark in row:
            if mark in HOLE:
                legend[mark] = {"cellType": "Hole", "holeCellValue": {"colorType": HOLE[mark]}}
    doc = {"levelNumber": level["number"], "levelDifficulty": level.get("difficulty", "Easy"),
           **level.get("unlock", {}), "levelTime": level["time"], "map": level["map"], "legend": legend,
           "characters": [{"normalCharacterValue": {"colorType": color,
                                                    "positions": [[x + 1, y + 1] for x, y in cells]}}
                          for color, cells in level["vorns"]],
           "solution": level["solution"]}
    # One member a line, the map one row a line, as the level files are read by people too.
    lines = []
    for key, value in doc.items():
        if key == "map":
            rows = (",\n" + " " * 10).join(json.dumps(row) for row in value)
            lines.append(f'  "map": [{rows}]')
        else:
            lines.append(f"  {json.dumps(key)}: {json.dumps(value, ensure_ascii=False)}")
    (folder / f"{level['number']:03d}.json").write_text("{\n" + ",\n".join(lines) + "\n}\n")


def main():
    folder = pathlib.Path(__file__).resolve().parents[2] / "assets" / "levels"
    failed = False
    for level in LEVELS:
        problem = check(level)
        if problem:
            print(f"level {level['number']}: {problem}")
            failed = True
        else:
            write(level, folder)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
