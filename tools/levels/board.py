"""A small model of a level's board for the level maker: which cells a Vorn may enter, how a drag moves it, what
finishing a Vorn opens. It follows the game's rules closely enough to find candidate solutions; only a replay in
the real game (tools/levels/replay) proves a level.

Cells are board indices (x, y) from 0. A Vorn is a list of cells from one end to the other; index 0 is always the
same segment, so an end is 0 (the first cell) or -1 (the last).
"""
import copy

DIRS = [(1, 0), (-1, 0), (0, 1), (0, -1)]  # the game's order: right, left, down, up


class Vorn:
    def __init__(self, color, cells, **features):
        self.color = color
        self.cells = [tuple(c) for c in cells]
        self.layers = list(features.get("layers", []))  # stacked: colours under this one, next first
        self.multi = features.get("multi", False)  # stacked written as isMultiStacked
        self.frozen = features.get("frozen", 0)
        self.hidden = features.get("hidden", 0)
        self.key = features.get("key")  # key colour
        self.lock = features.get("lock")  # (colour, count)
        self.scissor = features.get("scissor", False)
        self.bonus = features.get("bonus", False)
        self.straight = features.get("straight", False)
        self.dirty = features.get("dirty", False)
        # A chain: [(colour, length), ...] along `cells`; None for a single Vorn.
        self.members = features.get("members")
        self.name = features.get("name", 0)

    def colors(self):
        out = [self.color] + list(self.layers)
        if self.members:
            out = [c for c, _ in self.members]
        return out


class Board:
    """Static map plus the state that play changes."""

    def __init__(self, width, height):
        self.w, self.h = width, height
        self.kind = {}  # cell -> "path" | "block" | "hole"
        self.hole = {}  # cell -> dict(queue=[colours], frozen=n, permanent=bool, off=bool)
        self.colored = {}  # path cell -> colour
        self.rope = set()
        self.bucket = set()
        self.crate = {}  # cell -> count
        self.stone = {}  # block cell -> count
        self.cstone = {}  # block cell -> colour
        self.gates = []  # list of cell lists: gate first, then the bar from the gate outwards
        self.boxes = {}  # id -> dict(cells=[...], dir="Horizontal"|"Vertical"|"AllDirections")
        self.vorns = []
        self.done = 0
        self.done_colors = {}
        self.keys = {}
        self.cut = False
        self.opened = set()  # cells that an obstacle closed at the start and play opened
        self.initial_holes = {}
        for y in range(height):
            for x in range(width):
                self.kind[(x, y)] = "path"

    def clone(self):
        return copy.deepcopy(self)

    def inside(self, c):
        return 0 <= c[0] < self.w and 0 <= c[1] < self.h

    # -- obstacles --------------------------------------------------------------------------------------------------

    def gate_closed(self, c):
        for line in self.gates:
            if c in line:
                n = len(line) - 1
                i = line.index(c)
                if i == 0:
                    return self.done < n
                return self.done < n - i + 1
        return False

    def block_open(self, c):
        if c in self.stone:
            return self.done >= self.stone[c]
        if c in self.cstone:
            color = self.cstone[c]
            return self.done_colors.get(color, 0) >= self.initial_holes.get(color, 0)
        return False

    def crated(self, c):
        return c in self.crate and self.done < self.crate[c]

    def occupied(self):
        cells = set()
        for v in self.vorns:
            cells.update(v.cells)
        for box in self.boxes.values():
            cells.update(box["cells"])
        return cells

    def is_path(self, c, vorn, busy):
        """The game's IsValidPath for this Vorn, with `busy` the cells under Vorns and boxes."""
        if not self.inside(c) or c in busy:
            return False
        k = self.kind[c]
        if k == "block":
            if not self.block_open(c):
                return False
        elif k != "path":
            return False
        if self.crated(c) or (c in self.rope and not self.cut) or self.gate_closed(c):
            return False
        if c in self.bucket and not (vorn is not None and vorn.dirty):
            return False
        if c in self.colored:
            if vorn is None or vorn.color != self.colored[c] or self.is_hidden(vorn):
                return False
        return True

    def is_hidden(self, vorn):
        return vorn.hidden and self.done < vorn.hidden

    def lead_color(self, vorn, end):
        if vorn.members:
            return vorn.members[0][0] if end == 0 else vorn.members[-1][0]
        return vorn.color

    def is_hole(self, c, color, vorn):
        if not self.inside(c) or self.kind[c] != "hole":
            return False
        if self.is_hidden(vorn) or vorn.dirty:
            return False
        hole = self.hole[c]
        if hole["off"] or not hole["queue"] or hole["queue"][0] != color:
            return False
        if self.done < hole["frozen"] or self.crated(c):
            return False
        return True

    def neighbor_hole(self, c, color, vorn):
        for d in DIRS:
            n = (c[0] + d[0], c[1] + d[1])
            if self.is_hole(n, color, vorn):
                return n
        return None

    def neighbor_bucket(self, c, vorn):
        if not vorn.dirty:
            return None
        for d in DIRS:
            n = (c[0] + d[0], c[1] + d[1])
            if n in self.bucket and self.kind[n] == "path":
                return n
        return None

    # -- drags ------------------------------------------------------------------------------------------------------

    def can_drag(self, vorn, end):
        if vorn.frozen and self.done < vorn.frozen:
            return False
        if vorn.lock and self.keys.get(vorn.lock[0], 0) < vorn.lock[1]:
            return False
        if self.crated(vorn.cells[end]):
            return False
        return True

    def routes(self, vi, end, limit=99):
        """Breadth-first routes of one Vorn end: yields (kind, path) with kind "hole", "bucket" or "path"; path is
        the list of cells the end walks (the hole or bucket cell last for those kinds)."""
        vorn = self.vorns[vi]
        if not self.can_drag(vorn, end):
            return
        color = self.lead_color(vorn, end)
        busy = self.occupied()
        start = vorn.cells[end]
        neck = vorn.cells[1] if end == 0 else vorn.cells[-2]
        steps = DIRS
        if vorn.straight:
            axis = (start[0] - neck[0], start[1] - neck[1])
            steps = [d for d in DIRS if (axis[0] and d[0]) or (axis[1] and d[1])]
        # The start adds no point: only a drag straight onto a neighbouring hole goes in from here.
        for d in steps:
            h = (start[0] + d[0], start[1] + d[1])
            if self.is_hole(h, color, vorn):
                yield "hole", [h]
                return
        parent = {start: None}
        queue = [start]
        dist = {start: 0}
        while queue:
            cur = queue.pop(0)
            if dist[cur] >= limit:
                continue
            for d in steps:
                n = (cur[0] + d[0], cur[1] + d[1])
                if n in parent:
                    continue
                if self.is_hole(n, color, vorn):
                    continue  # reached through the neighbour rule below
                if not self.is_path(n, vorn, busy):
                    continue
                parent[n] = cur
                dist[n] = dist[cur] + 1
                path = []
                at = n
                while at != start:
                    path.append(at)
                    at = parent[at]
                path.reverse()
                if n in self.bucket:
                    yield "bucket", path
                    continue
                hole = self.neighbor_hole(n, color, vorn)
                if hole is not None:
                    yield "hole", path + [hole]
                    continue
                b = self.neighbor_bucket(n, vorn)
                if b is not None:
                    yield "bucket", path + [b]
                    continue
                yield "path", path
                queue.append(n)

    def apply(self, vi, end, kind, path):
        """Plays one drag of the model; returns the drag as the headless player writes it."""
        vorn = self.vorns[vi]
        start = vorn.cells[end]
        walk = path[:-1] if kind == "hole" else path  # a dirty Vorn steps onto its bucket
        cells = vorn.cells if end == 0 else vorn.cells[::-1]
        seq = list(reversed(walk)) + cells
        moved = seq[: len(cells)]
        vorn.cells = moved if end == 0 else moved[::-1]
        drag = corners([start] + path)
        if kind == "bucket":
            b = path[-1]
            self.bucket.discard(b)
            self.opened.add(b)
            vorn.dirty = False
        elif kind == "hole":
            self.finish(vi, end, path[-1])
        return drag

    def finish(self, vi, end, hole_cell):
        vorn = self.vorns[vi]
        color = self.lead_color(vorn, end)
        rest = []
        if vorn.members:
            members = vorn.members if end == 0 else vorn.members[::-1]
            cells = vorn.cells if end == 0 else vorn.cells[::-1]
            lead_len = members[0][1]
            left = cells[lead_len:]
            left_members = members[1:]
            if end != 0:
                left, left_members = left[::-1], left_members[::-1]
            if len(left_members) == 1:
                rest.append(Vorn(left_members[0][0], left, name=vorn.name))
            else:
                rest.append(Vorn(left_members[0][0], left, members=left_members, name=vorn.name))
        elif vorn.layers:
            rest.append(Vorn(vorn.layers[0], list(vorn.cells), layers=vorn.layers[1:], name=vorn.name))
        del self.vorns[vi]
        for r in rest:
            self.vorns.insert(vi, r)
        self.done += 1
        self.done_colors[color] = self.done_colors.get(color, 0) + 1
        if vorn.key:
            self.keys[vorn.key] = self.keys.get(vorn.key, 0) + 1
        if vorn.scissor:
            self.cut = True
        hole = self.hole[hole_cell]
        if hole["permanent"]:
            if not any(color in v.colors() for v in self.vorns):
                for c, other in self.hole.items():
                    if other["permanent"] and other["queue"] and other["queue"][0] == color:
                        other["off"] = True
        elif len(hole["queue"]) > 1:
            hole["queue"] = hole["queue"][1:]
        else:
            self.kind[hole_cell] = "path"
            del self.hole[hole_cell]

    # -- boxes ------------------------------------------------------------------------------------------------------

    def box_moves(self, box_id):
        box = self.boxes[box_id]
        busy = self.occupied() - set(box["cells"])
        allowed = {"Horizontal": DIRS[:2], "Vertical": DIRS[2:], "AllDirections": DIRS}[box["dir"]]
        for d in allowed:
            cells = box["cells"]
            for k in range(1, 4):
                moved = [(x + d[0] * k, y + d[1] * k) for x, y in cells]
                if not all(self.box_cell_ok(c, busy) for c in moved):
                    break
                yield d, k

    def box_cell_ok(self, c, busy):
        if not self.inside(c) or c in busy or self.kind[c] != "path":
            return False
        if self.crated(c) or c in self.rope or c in self.colored or self.gate_closed(c):
            return False
        return True

    def move_box(self, box_id, d, k):
        box = self.boxes[box_id]
        grip = box["cells"][0]
        box["cells"] = [(x + d[0] * k, y + d[1] * k) for x, y in box["cells"]]
        return f"{grip[0]},{grip[1]} {grip[0] + d[0] * k},{grip[1] + d[1] * k}"

    def state_key(self):
        vs = tuple(sorted((v.color, tuple(v.cells), tuple(v.layers)) for v in self.vorns))
        bs = tuple(sorted((i, tuple(b["cells"])) for i, b in self.boxes.items()))
        return vs, bs, self.done


def corners(cells):
    """The drag as its turning points: the first cell, each cell where the way turns, the last cell."""
    out = [cells[0]]
    for i in range(1, len(cells) - 1):
        a, b, c = cells[i - 1], cells[i], cells[i + 1]
        if (b[0] - a[0], b[1] - a[1]) != (c[0] - b[0], c[1] - b[1]):
            out.append(b)
    if len(cells) > 1:
        out.append(cells[-1])
    return " ".join(f"{x},{y}" for x, y in out)


def load(doc):
    """The model board of a level file."""
    rows = doc["map"]
    legend = doc.get("legend", {})
    b = Board(len(rows[0]), len(rows))
    boxes = {}
    for y, row in enumerate(rows):
        for x, mark in enumerate(row):
            c = (x, y)
            if mark == ".":
                continue
            if mark == "#":
                b.kind[c] = "block"
                continue
            value = legend[mark]
            kind = value["cellType"]
            crate = value.get("crateCellValue", {})
            if crate.get("isCrate"):
                b.crate[c] = crate["crateValue"]
            if kind == "Hole":
                hv = value.get("holeCellValue", {})
                b.kind[c] = "hole"
                b.hole[c] = dict(queue=[hv["colorType"]] + hv.get("multiColorType", []) if hv.get("isMultiHole")
                                 else [hv["colorType"]], frozen=hv.get("frozenValue", 0) if hv.get("isFrozen") else 0,
                                 permanent=hv.get("isPermanent", False), off=False)
            elif kind == "Block":
                bv = value.get("blockCellValue", {})
                if bv.get("isMovableBox"):
                    boxes.setdefault(bv["movableBoxId"], {"cells": [], "dir": bv["movableDirectionType"]})
                    boxes[bv["movableBoxId"]]["cells"].append(c)
                else:
                    b.kind[c] = "block"
                    if bv.get("isStoneWall"):
                        b.stone[c] = bv["stoneValue"]
                    if bv.get("isColoredStone"):
                        b.cstone[c] = bv["colorType"]
            else:
                pv = value.get("pathCellValue", {})
                if pv.get("isColoredPath"):
                    b.colored[c] = pv["colorType"]
                if pv.get("isRope"):
                    b.rope.add(c)
                if pv.get("isBucket"):
                    b.bucket.add(c)
                if pv.get("isSlidingGate"):
                    b.gate_cells = getattr(b, "gate_cells", [])
                    b.gate_cells.append((c, pv.get("isGate", False)))
    b.boxes = boxes
    # Sliding gates: each gate cell and the straight run of bar cells beside it.
    cells = dict(getattr(b, "gate_cells", []))
    for c, is_gate in cells.items():
        if not is_gate:
            continue
        for d in DIRS:
            line = [c]
            at = (c[0] + d[0], c[1] + d[1])
            while at in cells and not cells[at]:
                line.append(at)
                at = (at[0] + d[0], at[1] + d[1])
            if len(line) > 1:
                b.gates.append(line)
                break
    for i, rec in enumerate(doc.get("characters", [])):
        normal = rec["normalCharacterValue"]
        cells = [(x - 1, y - 1) for x, y in normal["positions"]]
        b.vorns.append(Vorn(normal["colorType"], cells, name=i,
                            layers=[layer["colorType"] for layer in rec.get("stackedCharacterValue", [])]
                            if rec.get("isStacked") or rec.get("isMultiStacked") else [],
                            multi=rec.get("isMultiStacked", False),
                            frozen=rec["frozenCharacterValue"]["frozenValue"] if rec.get("isFrozen") else 0,
                            hidden=rec["hiddenCharacterValue"]["hiddenValue"] if rec.get("isHidden") else 0,
                            key=rec["keyCharacterValue"]["colorType"] if rec.get("isKey") else None,
                            lock=(rec["lockCharacterValue"]["colorType"], rec["lockCharacterValue"]["lockValue"])
                            if rec.get("isLock") else None,
                            scissor=rec.get("isScissor", False), bonus=rec.get("isTimeBonus", False),
                            straight=rec.get("isStraight", False), dirty=rec.get("isDirty", False)))
    for j, chain in enumerate(doc.get("connectedCharacters", [])):
        cells, members = [], []
        for m in chain["connectedCharacter"]:
            normal = m["normalCharacterValue"]
            part = [(x - 1, y - 1) for x, y in normal["positions"]]
            cells += part
            members.append((normal["colorType"], len(part)))
        b.vorns.append(Vorn(members[0][0], cells, members=members, name=1000 + j))
    for hv in b.hole.values():
        b.initial_holes[hv["queue"][0]] = b.initial_holes.get(hv["queue"][0], 0) + 1
    return b
