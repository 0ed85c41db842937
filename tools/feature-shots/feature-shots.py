#!/usr/bin/env python3
"""Pictures of every board feature before, during and after its change, as the player sees them.

    feature-shots.py OUT-FOLDER [--drive build/release/vorn_drive] [--lang fa-IR|en] [--only Crate,KeyLock]

Each feature gets a small level that introduces it (so its banner shows) and a few moves: the setup moves are
played as whole drags, each trigger move through the raw pointer, so that a picture can be taken while its
change is still running. Pictures: FEATURE-LANG-0-before.png, then for trigger k -k-during.png and -k-after.png.
With ImageMagick's montage at hand, FEATURE-LANG.png puts them side by side.
"""
import argparse
import json
import pathlib
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]


def hole(colour, **extra):
    return {"cellType": "Hole", "holeCellValue": dict(colorType=colour, **extra)}


def path(**flags):
    return {"cellType": "Path", "pathCellValue": flags}


def block(**flags):
    return {"cellType": "Block", "blockCellValue": flags}


def vorn(colour, cells, **features):
    """Cells as board indices, head first; level files count from 1."""
    return dict(normalCharacterValue={"colorType": colour, "positions": [[x + 1, y + 1] for x, y in cells]}, **features)


def member(colour, cells):
    v = vorn(colour, cells)
    v["normalCharacterValue"]["isConnected"] = True
    return v


# name: map, legend, vorns, chains, setup drags, trigger moves (each a list of cells).
SCENES = {
    "StackedCharacter": dict(
        map=["r...", "....", "....", "....", "b..."], legend={"r": hole("Red"), "b": hole("Blue")},
        vorns=[vorn("Red", [(1, 1), (1, 2), (1, 3)], isStacked=True, stackedCharacterValue=[{"colorType": "Blue"}])],
        triggers=[[(1, 1), (1, 0), (0, 0)]]),
    "FrozenCharacter": dict(
        map=["r.b.", "....", "....", "...."], legend={"r": hole("Red"), "b": hole("Blue")},
        vorns=[vorn("Red", [(0, 1), (0, 2), (0, 3)]),
               vorn("Blue", [(2, 1), (2, 2), (2, 3)], isFrozen=True, frozenCharacterValue={"frozenValue": 1})],
        triggers=[[(0, 1), (0, 0)], [(2, 1), (2, 0)]]),
    "FrozenHole": dict(
        map=["r.o.", "....", "....", "...."],
        legend={"r": hole("Red"), "o": hole("Orange", isFrozen=True, frozenValue=1)},
        vorns=[vorn("Red", [(0, 1), (0, 2), (0, 3)]), vorn("Orange", [(2, 1), (2, 2), (2, 3)])],
        triggers=[[(0, 1), (0, 0)], [(2, 1), (2, 0)]]),
    "KeyLock": dict(
        map=["r.g.", "....", "....", "...."], legend={"r": hole("Red"), "g": hole("Green")},
        vorns=[vorn("Red", [(0, 1), (0, 2), (0, 3)], isKey=True, keyCharacterValue={"colorType": "Yellow"}),
               vorn("Green", [(2, 1), (2, 2), (2, 3)], isLock=True,
                    lockCharacterValue={"colorType": "Yellow", "lockValue": 1})],
        triggers=[[(0, 1), (0, 0)], [(2, 1), (2, 0)]]),
    "StoneWall": dict(
        map=["r.b.", "..s.", "....", "....", "...."],
        legend={"r": hole("Red"), "b": hole("Blue"), "s": block(isStoneWall=True, stoneValue=2)},
        vorns=[vorn("Red", [(0, 1), (0, 2)]), vorn("Green", [(1, 3), (1, 4)]), vorn("Blue", [(2, 2), (2, 3), (2, 4)])],
        chains=[], setup=[], triggers=[[(0, 1), (0, 0)], [(1, 3), (1, 1), (0, 1), (0, 0)]]),
    "HiddenCharacter": dict(
        map=["r.p.", "....", "....", "...."], legend={"r": hole("Red"), "p": hole("Purple")},
        vorns=[vorn("Red", [(0, 1), (0, 2), (0, 3)]),
               vorn("Purple", [(2, 1), (2, 2), (2, 3)], isHidden=True, hiddenCharacterValue={"hiddenValue": 1})],
        triggers=[[(0, 1), (0, 0)], [(2, 1), (2, 0)]]),
    "MultiStackedCharacter": dict(
        map=["g...", "....", "....", "....", "o..c"],
        legend={"g": hole("Green"), "o": hole("Orange"), "c": hole("Cyan")},
        vorns=[vorn("Green", [(1, 1), (1, 2), (1, 3)], isMultiStacked=True,
                    stackedCharacterValue=[{"colorType": "Orange"}, {"colorType": "Cyan"}])],
        triggers=[[(1, 1), (1, 0), (0, 0)], [(1, 2), (1, 4), (0, 4)]]),
    "ColoredPath": dict(
        map=["r...", "kkkk", "....", "...."], legend={"r": hole("Red"), "k": path(isColoredPath=True, colorType="Red")},
        vorns=[vorn("Red", [(1, 2), (1, 3), (2, 3)]), vorn("Blue", [(3, 2), (3, 3)])],
        triggers=[[(1, 2), (1, 1), (1, 0), (0, 0)]]),
    "ConnectedCharacter": dict(
        map=["p...", "....", "....", "....", "....", "k..."], legend={"p": hole("Purple"), "k": hole("Pink")},
        chains=[{"connectedCharacter": [member("Purple", [(1, 1), (1, 2)]), member("Pink", [(1, 3), (1, 4)])]}],
        triggers=[[(1, 1), (1, 0), (0, 0)], [(1, 3), (1, 5), (0, 5)]]),
    "Crate": dict(
        map=["r..b", "....", ".xx.", ".xx."],
        legend={"r": hole("Red"), "b": hole("Blue"),
                "x": {"cellType": "Path", "crateCellValue": {"isCrate": True, "crateValue": 1}}},
        vorns=[vorn("Red", [(0, 1), (0, 2), (0, 3)]), vorn("Blue", [(3, 1), (3, 2), (3, 3)])],
        triggers=[[(0, 1), (0, 0)]]),
    "ScissorRope": dict(
        map=["r..b", "..oo", "....", "...."], legend={"r": hole("Red"), "b": hole("Blue"), "o": path(isRope=True)},
        vorns=[vorn("Red", [(0, 1), (0, 2), (0, 3)], isScissor=True), vorn("Blue", [(3, 2), (3, 3)])],
        triggers=[[(0, 1), (0, 0)], [(3, 2), (3, 0)]]),
    "ColoredStone": dict(
        map=["r.y.", "..S.", "....", "...."],
        legend={"r": hole("Red"), "y": hole("Yellow"), "S": block(isColoredStone=True, colorType="Red")},
        vorns=[vorn("Red", [(0, 1), (0, 2), (0, 3)]), vorn("Yellow", [(2, 2), (2, 3)])],
        triggers=[[(0, 1), (0, 0)], [(2, 2), (2, 0)]]),
    "MovableBox": dict(
        map=["..c.", "..xx", "....", "...."],
        legend={"c": hole("Cyan"),
                "x": block(isMovableBox=True, movableDirectionType="Horizontal", movableBoxId=1)},
        vorns=[vorn("Cyan", [(2, 2), (2, 3)])],
        triggers=[[(2, 1), (1, 1), (0, 1)], [(2, 2), (2, 0)]]),
    "MultiHole": dict(
        map=["..M.", "....", "....", "....", "...."],
        legend={"M": hole("Pink", isMultiHole=True, multiColorType=["Cyan"])},
        vorns=[vorn("Pink", [(2, 1), (2, 2)]), vorn("Cyan", [(2, 3), (2, 4)])],
        triggers=[[(2, 1), (2, 0)], [(2, 3), (2, 0)]]),
    "SlidingGate": dict(
        map=["r..b", "G==.", "....", "...."],
        legend={"r": hole("Red"), "b": hole("Blue"), "G": path(isSlidingGate=True, isGate=True),
                "=": path(isSlidingGate=True)},
        vorns=[vorn("Blue", [(3, 1), (3, 2)]), vorn("Red", [(1, 2), (1, 3)])],
        triggers=[[(3, 1), (3, 0)], [(1, 2), (2, 2), (2, 1), (2, 0), (1, 0), (0, 0)]]),
    "TimeBonus": dict(
        map=["c...", "....", "....", "...."], legend={"c": hole("Cyan")},
        vorns=[vorn("Cyan", [(1, 1), (1, 2), (1, 3)], isTimeBonus=True)],
        triggers=[[(1, 1), (1, 0), (0, 0)]]),
    "StraightCharacter": dict(
        map=["..y.", "....", "....", "...."], legend={"y": hole("Yellow")},
        vorns=[vorn("Yellow", [(2, 1), (2, 2), (2, 3)], isStraight=True)],
        triggers=[[(2, 1), (1, 1)], [(2, 1), (2, 0)]]),
    "PermanentHole": dict(
        map=["..P.", "....", "....", "....", "...."], legend={"P": hole("Yellow", isPermanent=True)},
        vorns=[vorn("Yellow", [(2, 1), (2, 2)]), vorn("Yellow", [(2, 3), (2, 4)])],
        triggers=[[(2, 1), (2, 0)], [(2, 3), (2, 0)]]),
    "DirtyCharacter": dict(
        map=["n...", "u...", "....", "...."], legend={"n": hole("Brown"), "u": path(isBucket=True)},
        vorns=[vorn("Brown", [(1, 1), (1, 2), (1, 3)], isDirty=True)],
        triggers=[[(1, 1), (0, 1)], [(0, 1), (0, 0)]]),
}


def level_of(name, scene):
    return {"levelNumber": 50, "levelDifficulty": "Easy", "levelTime": 90, "unlockFeature": name,
            "map": scene["map"], "legend": scene["legend"], "characters": scene.get("vorns", []),
            "connectedCharacters": scene.get("chains", [])}


class Drive:
    def __init__(self, exe, level_file, save_file):
        self.proc = subprocess.Popen([exe, "--level", level_file, "--save", save_file], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def __call__(self, command):
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        reply = json.loads(self.proc.stdout.readline())
        if not reply.get("ok"):
            raise RuntimeError(f"{command}: {reply.get('error')}")
        return reply

    def close(self):
        self.proc.stdin.close()
        self.proc.wait()


def glide(drive, cells, frames_per_cell=6):
    """The trigger move through the raw pointer: ten cells a second, a pause on every listed cell."""
    points = [drive(f"cell {x},{y}")["at"] for x, y in cells]
    drive("down {},{}".format(*points[0]))
    drive("wait 0.1")
    for a, b in zip(points, points[1:]):
        for f in range(1, frames_per_cell + 1):
            t = f / frames_per_cell
            drive("move {},{}".format(round(a[0] + (b[0] - a[0]) * t), round(a[1] + (b[1] - a[1]) * t)))
        drive("wait 0.15")
    drive("up")


def shoot(exe, out, lang, name, scene):
    with tempfile.TemporaryDirectory() as work:
        level_file = pathlib.Path(work) / "level.json"
        save_file = pathlib.Path(work) / "save.xml"
        level_file.write_text(json.dumps(level_of(name, scene)))
        save_file.write_text('<?xml version="1.0" encoding="utf-16"?><UserData><preferredData><language>'
                             f'{lang}</language></preferredData></UserData>')
        drive = Drive(exe, str(level_file), str(save_file))
        pictures = []
        try:
            drive("until gameState Available")
            drive("wait 0.5")
            pictures.append(out / f"{name}-{lang}-0-before.png")
            drive(f"shot {pictures[-1]}")
            for drag in scene.get("setup", []):
                drive("drag " + " ".join(f"{x},{y}" for x, y in drag))
            for k, move in enumerate(scene["triggers"], 1):
                glide(drive, move)
                drive("wait 0.3")
                pictures.append(out / f"{name}-{lang}-{k}-during.png")
                drive(f"shot {pictures[-1]}")
                drive("wait 2")
                pictures.append(out / f"{name}-{lang}-{k}-after.png")
                drive(f"shot {pictures[-1]}")
        finally:
            drive.close()
        if shutil.which("montage"):
            subprocess.run(["montage", *map(str, pictures), "-tile", f"{len(pictures)}x1", "-geometry", "+4+0",
                            str(out / f"{name}-{lang}.png")], check=False)
        return pictures


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out")
    parser.add_argument("--drive", default=str(ROOT / "build/release/vorn_drive"))
    parser.add_argument("--lang", default="fa-IR")
    parser.add_argument("--only", default="")
    args = parser.parse_args()
    out = pathlib.Path(args.out).resolve()
    out.mkdir(parents=True, exist_ok=True)
    only = [n for n in args.only.split(",") if n]
    failed = 0
    for name, scene in SCENES.items():
        if only and name not in only:
            continue
        try:
            pictures = shoot(args.drive, out, args.lang, name, scene)
            print(f"{name}: {len(pictures)} pictures")
        except RuntimeError as error:
            failed += 1
            print(f"{name}: {error}", file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
