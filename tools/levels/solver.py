"""Finds a way through a model board: Vorns go straight to their holes whenever they can, and when none can, one
Vorn or box is moved aside to the place that lets the most of them go next."""
from board import DIRS


def direct_moves(board):
    """Every drag that takes a Vorn end into a hole (or a dirty Vorn to a bucket): (vorn, end, kind, path)."""
    out = []
    for vi, vorn in enumerate(board.vorns):
        for end in (0, -1):
            best = None
            for kind, path in board.routes(vi, end):
                if kind in ("hole", "bucket"):
                    best = (vi, end, kind, path)
                    break
            if best:
                out.append(best)
    return out


def greedy(board, log):
    """Plays direct drags until none is left; returns how many it played."""
    played = 0
    resting = None
    while True:
        moves = direct_moves(board)
        # A Vorn being washed cannot be dragged at once: another Vorn's drag goes between.
        moves = [m for m in moves if board.vorns[m[0]].name != resting]
        if not moves:
            return played
        # The shortest drag first; a wash first while another Vorn can go next.
        others = {board.vorns[m[0]].name for m in moves if m[2] == "hole"}
        moves.sort(key=lambda m: (not (m[2] == "bucket" and others - {board.vorns[m[0]].name}),
                                  m[2] != "hole", len(m[3])))
        vi, end, kind, path = moves[0]
        resting = board.vorns[vi].name if kind == "bucket" else None
        log.append(("vorn", board.vorns[vi].name, board.apply(vi, end, kind, path), path))
        played += 1


def aside_moves(board, limit):
    for vi, vorn in enumerate(board.vorns):
        for end in (0, -1):
            for kind, path in board.routes(vi, end, limit):
                if kind == "path":
                    yield ("vorn", vi, end, path)
    for box_id in board.boxes:
        for d, k in board.box_moves(box_id):
            yield ("box", box_id, d, k)


def play_aside(board, move):
    if move[0] == "vorn":
        _, vi, end, path = move
        name = board.vorns[vi].name
        return ("vorn", name, board.apply(vi, end, "path", path), path)
    _, box_id, d, k = move
    return ("box", box_id, board.move_box(box_id, d, k), [])


def solve(board, max_aside=6, limit=6):
    """Returns (log, asides) for a board it clears, else None. The log lists ("vorn"|"box", id, drag, path)."""
    board = board.clone()
    log = []
    asides = 0
    while True:
        greedy(board, log)
        if not board.vorns:
            return log, asides
        if asides >= max_aside:
            return None
        best = None
        for move in aside_moves(board, limit):
            trial = board.clone()
            step = play_aside(trial, move)
            trial_log = []
            gained = greedy(trial, trial_log)
            if gained == 0:
                continue
            score = (gained, -len(step[3]))
            if best is None or score > best[0]:
                best = (score, move)
        if best is None:
            return None
        log.append(play_aside(board, best[1]))
        asides += 1


def direct_only(board, budget=4000):
    """True when some order of drags straight to the holes clears the board (or the search ran out of budget)."""
    seen = set()
    count = [0]

    def search(b):
        if not b.vorns:
            return True
        key = b.state_key()
        if key in seen:
            return False
        seen.add(key)
        count[0] += 1
        if count[0] > budget:
            return True
        for vi, end, kind, path in direct_moves(b):
            nb = b.clone()
            nb.apply(vi, end, kind, path)
            if search(nb):
                return True
        return False

    return search(board.clone())


def neighbors(c):
    return [(c[0] + d[0], c[1] + d[1]) for d in DIRS]
