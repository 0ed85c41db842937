#!/usr/bin/env python3
"""Draws every frame of a Vorn from geometry and writes the movement table of configs/Character.json.

A Vorn is one tube of constant width whose centre line runs through the cell centres, rounded at each bend by a
quarter circle of half a cell. Every segment draws the part of that tube in its own cell (the ends also what
sticks into the next cell while they move), cut flat a little past the cell edge so that neighbours overlap.
Each piece has two pictures: the fill (white and greys, tinted with the Vorn's colour) and the outline (the same
centre line stroked wider, white, tinted with the colour's dark second shade). The game draws every outline below
every fill, so the outline of the whole Vorn is the union of the pieces' outlines.

Coordinates here are cell units with y up, the origin at the segment's cell centre; a picture spans 2 x 2 cells.
Usage: vorn_frames.py [ASSETS_DIR]   (default: the repository's assets/)
"""
import json
import math
import os
import sys

INK = "#2B1B3D"
OUTLINE = "#FFFFFF"  # tinted with the Vorn colour's second shade
HALF_WIDTH = 0.31  # half the tube's width
INK_WIDTH = 0.06  # outline thickness
OVERLAP = 0.04  # flat cuts reach this far past the cell edge
# Where a piece is cut flat it lies over its neighbour, which draws the same bands there. Each band reaches a
# little further than the band under it, so that every cut's soft edge lies either under an opaque band of its
# own piece or, for the top band in each stripe, alone, in its own colour, over the neighbour's same colour. Cut
# together, the bands' soft edges would stack (each partly covering the one under it) into a darker line.
BAND_STAGGER = 0.02
BEND = 0.5  # radius of a bend's centre line
SPAN = 2.0  # a picture is SPAN x SPAN cells
PIXELS = 100  # view box units per cell

STEP_COUNT = 5
JUMP_INDEX = 3
BLOCK_STEP_COUNT = 4
TOUCH_STEP_COUNT = 2
BUMP_DEPTH = 0.17  # how far a bump pushes the tip
HOLE_START = 0.4  # the trailing end's distance from the hole's centre when it lands there
NECKLACE_BACK = 0.36  # how far behind the tip the head's markers sit
# A stacked Vorn's bodies carry a stripe of the layer underneath along their centre line. At rest it ends, round,
# STACK_REST past the centre of the body next to each end; in a step that end slides on with the tube, so the stripe
# keeps its length while its ends travel, and it is back at rest when the step is.
STACK_REST = 0.4
STACK_WIDTH = 22  # view box units of the stripe's colour, and of its ink edge
STACK_INK = 29
STACK_MEET = 0.04  # how far the halves of a body's stripe reach past its centre, over each other

DIRS = {"Left": (-1, 0), "Right": (1, 0), "Up": (0, 1), "Down": (0, -1)}
# The twelve turns: the direction travelled into the cell, then the direction out of it.
TURNS = [("Down", "Left"), ("Left", "Down"), ("Up", "Left"), ("Left", "Up"), ("Right", "Down"), ("Down", "Right"),
         ("Up", "Right"), ("Right", "Up"), ("Right", "Right"), ("Left", "Left"), ("Up", "Up"), ("Down", "Down")]


def add(a, b, s=1.0):
    return (a[0] + b[0] * s, a[1] + b[1] * s)


def scale(a, s):
    return (a[0] * s, a[1] * s)


def arc(corner, radius, d_in, d_out, samples=10):
    """Points of the quarter circle that rounds the corner at `corner` between travelling d_in and d_out."""
    start = add(corner, d_in, -radius)
    end = add(corner, d_out, radius)
    c = add(start, d_out, radius)  # the circle's centre
    a0 = math.atan2(start[1] - c[1], start[0] - c[0])
    a1 = math.atan2(end[1] - c[1], end[0] - c[0])
    da = a1 - a0
    while da > math.pi:
        da -= 2 * math.pi
    while da < -math.pi:
        da += 2 * math.pi
    return [(c[0] + radius * math.cos(a0 + da * i / samples), c[1] + radius * math.sin(a0 + da * i / samples))
            for i in range(samples + 1)]


def bent_line(back, d_in, d_out, tip_distance):
    """A centre line from `back` travelling d_in to the cell centre, turning to d_out and ending tip_distance past the
    centre. The bend's radius grows with the tip up to BEND, so a tip at the centre gives a straight line and a tip
    at the next cell's edge the full bend."""
    radius = min(BEND, tip_distance)
    if d_in == d_out:
        return [back, scale(d_out, tip_distance)]
    if radius < 1e-6:
        return [back, (0.0, 0.0)]
    points = [back] + arc((0.0, 0.0), radius, d_in, d_out)
    if tip_distance > radius + 1e-6:
        points.append(scale(d_out, tip_distance))
    return points


def neg(d):
    return (-d[0], -d[1])


def fmt(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def to_svg(p):
    half = SPAN / 2
    return ((p[0] + half) * PIXELS, (half - p[1]) * PIXELS)


def polyline(points):
    pts = [to_svg(p) for p in points]
    return "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in pts)


# The fill's bands, outside in: a tube lit from the front, the same from every side, so that any turn or mirror of
# a piece matches its neighbours.
BANDS = [(1.0, "#BDBDBD"), (0.84, "#DEDEDE"), (0.56, "#FFFFFF")]


def cap_outward(lines, cap):
    """The way out of the line at a capped end."""
    for points in lines:
        for end, inner in ((points[0], points[1]), (points[-1], points[-2])):
            if abs(end[0] - cap[0]) < 1e-6 and abs(end[1] - cap[1]) < 1e-6:
                dx, dy = end[0] - inner[0], end[1] - inner[1]
                length = math.hypot(dx, dy)
                if length > 1e-9:
                    return dx / length, dy / length
    return 1.0, 0.0


def half_disc(centre, radius, outward, samples=16):
    """The half of a disc on the outer side of a capped end, as a closed path: the other half lies inside the tube,
    where the tube's own bands (or the neighbouring segment's) are drawn."""
    ux, uy = outward
    nx, ny = -uy, ux
    points = []
    # A little more than half, so that its straight edge lies under the tube's bands rather than meeting them
    # edge to edge (two soft edges that meet leave a faint line).
    extra = math.radians(8)
    for i in range(samples + 1):
        a = -extra + (math.pi + 2 * extra) * i / samples  # from one side, round the outside, to the other
        c, s = math.cos(a), math.sin(a)
        points.append((centre[0] + radius * (nx * c + ux * s), centre[1] + radius * (ny * c + uy * s)))
    return "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in (to_svg(p) for p in points)) + " Z"


def reach_past_cuts(points, caps, extra):
    """The centre line with each end that is not capped drawn `extra` further along its way out."""
    if extra <= 0:
        return points
    points = list(points)
    for index, inner in ((0, 1), (len(points) - 1, len(points) - 2)):
        end = points[index]
        if any(abs(end[0] - c[0]) < 1e-6 and abs(end[1] - c[1]) < 1e-6 for c in caps):
            continue
        dx, dy = end[0] - points[inner][0], end[1] - points[inner][1]
        length = math.hypot(dx, dy)
        if length > 1e-9:
            points[index] = (end[0] + dx / length * extra, end[1] + dy / length * extra)
    return points


def piece(lines, caps):
    """The two pictures (fill, outline) of centre lines (each a list of points) with round caps at `caps`."""
    size = SPAN * PIXELS
    head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(size)}" height="{fmt(size)}" viewBox="0 0 {fmt(size)} {fmt(size)}">\n'
    fill, outline = [head], [head]
    for points in lines:
        d = polyline(points)
        outline.append(f'<path d="{d}" fill="none" stroke="{OUTLINE}" stroke-width="{fmt(2 * (HALF_WIDTH + INK_WIDTH) * PIXELS)}" '
                       'stroke-linecap="butt" stroke-linejoin="round"/>\n')
    for cap in caps:
        outline.append(f'<path d="{half_disc(cap, HALF_WIDTH + INK_WIDTH, cap_outward(lines, cap))}" fill="{OUTLINE}"/>\n')
    for band, (part, colour) in enumerate(BANDS):
        for points in lines:
            fill.append(f'<path d="{polyline(reach_past_cuts(points, caps, band * BAND_STAGGER))}" fill="none" '
                        f'stroke="{colour}" stroke-width="{fmt(2 * HALF_WIDTH * part * PIXELS)}" stroke-linecap="butt" '
                        'stroke-linejoin="round"/>\n')
        for cap in caps:
            fill.append(f'<path d="{half_disc(cap, HALF_WIDTH * part, cap_outward(lines, cap))}" fill="{colour}"/>\n')
    fill.append("</svg>\n")
    outline.append("</svg>\n")
    return "".join(fill), "".join(outline)


def empty_piece():
    size = SPAN * PIXELS
    text = f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(size)}" height="{fmt(size)}" viewBox="0 0 {fmt(size)} {fmt(size)}">\n</svg>\n'
    return text, text


def angle_of(d):
    return math.degrees(math.atan2(d[1], d[0]))


def leading(d_in, d_out, s, after_jump):
    """The leading end, its tip s of the way from its cell's centre to the next one's: centre line, tip and the tip's
    direction. Before the jump it is drawn in the cell it leaves, after the jump in the cell it has reached (where
    the neck, already turned, holds the bend)."""
    a, b = DIRS[d_in], DIRS[d_out]
    if not after_jump:
        line = bent_line(scale(a, -(0.5 + OVERLAP)), a, b, s)
        return line, line[-1], b if s > 1e-6 else a
    tip = scale(b, s - 1)
    return [scale(b, -(0.5 + OVERLAP)), tip], tip, b


def trailing(d_in, d_out, t, after_jump):
    """The trailing end. d_in is the way from the cell ahead of its neighbour into that neighbour, d_out the way from
    the neighbour to the end (both point backwards); the end moves t of the way towards the neighbour's centre.
    Returns the centre line, the end point and the direction pointing out of the end."""
    a, b = DIRS[d_in], DIRS[d_out]
    if not after_jump:
        end = scale(b, -t)
        return [scale(b, -(0.5 + OVERLAP)), end], end, b
    u = 1 - t  # after the jump the end stands in the neighbour's cell, u short of the cell it left
    line = bent_line(scale(a, -(0.5 + OVERLAP)), a, b, u)
    return line, line[-1], b if u > 1e-6 else a


STACK_ARC = math.pi * BEND / 2  # the length of a bent body's centre line
STACK_WHOLE = STACK_ARC / 2 + OVERLAP  # a half of the stripe that reaches the body's edge


def stack_point_bent(d, one):
    """The point d along a bent body's centre line past its middle, towards its +x edge (one) or its -y edge, and the
    direction the line runs there (degrees)."""
    c = (BEND, -BEND)  # the bend's centre
    half = STACK_ARC / 2
    if one:
        if d >= half:
            return (BEND + (d - half), 0.0), 0.0
        # From 3/4 pi (the middle) to 1/2 pi (the +x edge) on the circle round c.
        a = 0.75 * math.pi - 0.25 * math.pi * (d / half)
        p = (c[0] + BEND * math.cos(a), c[1] + BEND * math.sin(a))
        return p, math.degrees(a - math.pi / 2)
    if d >= half:
        return (0.0, -BEND - (d - half)), -90.0
    a = 0.75 * math.pi + 0.25 * math.pi * (d / half)
    p = (c[0] + BEND * math.cos(a), c[1] + BEND * math.sin(a))
    return p, math.degrees(a + math.pi / 2)


def stack_line_bent(d, one):
    """The centre line of a bent body's stripe half: from STACK_MEET short of the middle on the other side to d past
    the middle, towards +x (one) or -y."""
    start = -STACK_MEET
    samples = 12
    return [stack_point_bent_signed(start + (d - start) * i / samples, one) for i in range(samples + 1)]


def stack_point_bent_signed(d, one):
    if d >= 0:
        return stack_point_bent(d, one)[0]
    return stack_point_bent(-d, not one)[0]


def stack_straight(one):
    """A straight body's stripe half, from STACK_MEET short of the middle on the other side out to the picture's
    edge along +x (one) or -x: the body shows as much of it as the frame says."""
    start, end = -STACK_MEET, SPAN / 2
    if not one:
        start, end = -start, -end
    return stack_stripe([(start, 0.0), (end, 0.0)])


def stack_stripe(points):
    """A stripe of the layer's colour (white, tinted) with an ink edge, cut flat at both ends. The colour reaches
    BAND_STAGGER past the ink at each cut, as the tube's bands do, so that where two halves lie over each other the
    ink's soft cut stays under colour rather than showing as a line across the stripe."""
    size = SPAN * PIXELS
    d = polyline(points) if len(points) > 1 and math.dist(points[0], points[-1]) > 1e-6 else ""
    body = ""
    if d:
        colour = polyline(reach_past_cuts(points, [], BAND_STAGGER))
        body = (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{STACK_INK}" stroke-linecap="butt" stroke-linejoin="round"/>\n'
                f'<path d="{colour}" fill="none" stroke="#FFFFFF" stroke-width="{STACK_WIDTH}" stroke-linecap="butt" stroke-linejoin="round"/>\n')
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(size)}" height="{fmt(size)}" viewBox="0 0 {fmt(size)} {fmt(size)}">\n{body}</svg>\n'


class Table:
    def __init__(self, out):
        self.out = out
        self.files = {}  # picture text -> asset path
        self.animations = []

    def picture(self, name, text):
        if text in self.files:
            return self.files[text]
        path = f"art/vorn/{name}.svg"
        with open(os.path.join(self.out, path), "w") as f:
            f.write(text)
        self.files[text] = path
        return path

    def frame(self, anim, k, line, caps, tip, direction, is_hole=False, stack=None):
        fill, outline = piece([line], caps) if line else empty_piece()
        base = f"{anim.lower().replace('_', '-')}-{k}"
        # The head's markers (key, scissor, time bonus) ride on its neck, behind the eyes, upright.
        neck = add(tip, direction, -NECKLACE_BACK)
        extra = self.stack_fields(stack) if stack is not None else {}
        return extra | {
            "isNecklace": True,
            "necklacePosition": [round(neck[0], 3), round(neck[1], 3), 0],
            "necklaceRotation": [0, 0, 0],
            "isHole": is_hole,
            "sprite": self.picture(base, fill),
            "outline": self.picture(base + "-outline", outline),
            "facePosition": [round(tip[0], 3), round(tip[1], 3), 0],
            "tailPosition": [round(tip[0], 3), round(tip[1], 3), 0],
            "tailRotation": [0, 0, round(angle_of(direction), 1)],
        }

    def stack_fields(self, d):
        """Where the stack stripe of the body next to this end ends in this frame, d past that body's centre towards
        the end (the end's own frames say how far it has gone). In a body's own frame the head's side is +x; a bent
        body joins +x with -y. "First" places the stripe's end on the head's side of the body (the end is the
        head-side neighbour), "Last" on the tail's side."""
        on_bent_one = stack_point_bent(d, True)
        on_bent_two = stack_point_bent(d, False)
        return {
            "isStack": True,
            # Straight: the half towards the end is cut at d, the disc rounds it off there; the other half is whole.
            "isFirstStraightState": d > 1e-6,
            "firstStraightPosition": [round(d, 3), 0, 0],
            "isFirstStraightCircleState": True,
            "firstStraightCirclePosition": [round(d, 3), 0, 0],
            "isFirstStraightTwoState": True,
            # Bent: the half towards the end is drawn up to d along the bend.
            "isFirstRotateState": d > 1e-6,
            "firstRotateSprite": self.picture(f"stack-bent-one-{round(d * 100)}", stack_stripe(stack_line_bent(d, True))),
            "isFirstRotateCircleState": True,
            "firstRotateCirclePosition": [round(on_bent_one[0][0], 3), round(on_bent_one[0][1], 3), 0],
            "firstRotateCircleRotation": [0, 0, round(on_bent_one[1], 1)],
            "isFirstRotateTwoState": True,
            "isFirstRotateTwoCircleState": False,
            "isLastStraightState": True,
            "isLastStraightTwoState": d > 1e-6,
            "lastStraightPosition": [round(-d, 3), 0, 0],
            "isLastStraightTwoCircleState": True,
            "lastStraightTwoCirclePosition": [round(-d, 3), 0, 0],
            "isLastRotateTwoState": d > 1e-6,
            "lastRotateTwoSprite": self.picture(f"stack-bent-two-{round(d * 100)}", stack_stripe(stack_line_bent(d, False))),
            "isLastRotateTwoCircleState": True,
            "lastRotateTwoCirclePosition": [round(on_bent_two[0][0], 3), round(on_bent_two[0][1], 3), 0],
            "lastRotateTwoCircleRotation": [0, 0, round(on_bent_two[1], 1)],
            "lastRotateSprite": self.picture("stack-bent-one-whole", stack_stripe(stack_line_bent(STACK_WHOLE, True))),
            "lastRotateScale": [1, 1, 1],
            "lastRotateRotation": [0, 0, 0],
        }

    def add(self, name, steps):
        self.animations.append({"movementName": name, "movementStep": steps})


def build(out):
    os.makedirs(os.path.join(out, "art", "vorn"), exist_ok=True)
    for old in os.listdir(os.path.join(out, "art", "vorn")):
        if old.endswith(".svg"):
            os.remove(os.path.join(out, "art", "vorn", old))
    table = Table(out)
    for one, two in TURNS:
        name = one + "To" + two
        steps = []
        for k in range(STEP_COUNT + 1):
            s = k / STEP_COUNT
            line, tip, direction = leading(one, two, s, k >= JUMP_INDEX)
            # The neck jumps a cell ahead with everything else at the jump frame.
            stack = STACK_REST + s - (1 if k >= JUMP_INDEX else 0)
            steps.append(table.frame(name, k, line, [tip], tip, direction, stack=stack))
        table.add(name, steps)
        steps = []
        for k in range(STEP_COUNT + 1):
            t = k / STEP_COUNT
            line, end, direction = trailing(one, two, t, k >= JUMP_INDEX)
            stack = STACK_REST - t + (1 if k >= JUMP_INDEX else 0)
            steps.append(table.frame(name + "_Reverse", k, line, [end], end, direction, stack=stack))
        table.add(name + "_Reverse", steps)
    for one, two in TURNS:
        steps = []
        for k in range(BLOCK_STEP_COUNT + 1):
            s = BUMP_DEPTH * math.sin(math.pi * k / BLOCK_STEP_COUNT)
            if k in (0, BLOCK_STEP_COUNT):
                s = 0
            line, tip, direction = leading(one, two, s, False)
            steps.append(table.frame("MoveBlock_" + one + "To" + two, k, line, [tip], tip, direction,
                                     stack=STACK_REST + s))
        table.add("MoveBlock_" + one + "To" + two, steps)
    # The trailing end slides into the hole in its cell, travelling `way`; the hole's rim covers what has gone in.
    for way in ("Left", "Right", "Up", "Down"):
        d = DIRS[way]
        steps = []
        for k in range(STEP_COUNT + 1):
            distance = max(0.0, HOLE_START - 0.1 * k)
            end = scale(d, -distance)
            line = [end, (0.0, 0.0)] if distance > 0 else None
            steps.append(table.frame("Hole_" + way, k, line, [end] if line else [], end, neg(d), True))
        table.add("Hole_" + way, steps)
    # Still pictures: a segment standing in a hole, travelling `way` (its entry edge behind it), and the body.
    stills = {}
    for way in ("Left", "Right", "Up", "Down"):
        d = DIRS[way]
        fill, outline = piece([[scale(d, -(0.5 + OVERLAP)), (0.0, 0.0)]], [])
        stills[way] = (table.picture(f"hole-{way.lower()}", fill), table.picture(f"hole-{way.lower()}-outline", outline))
    straight = piece([[(-(0.5 + OVERLAP), 0.0), (0.5 + OVERLAP, 0.0)]], [])
    # The bent body joins the right and the bottom edges; turns and mirrors make the other seven.
    bent_line_points = [(0.5 + OVERLAP, 0.0)] + arc((0.0, 0.0), BEND, (-1, 0), (0, -1)) + [(0.0, -(0.5 + OVERLAP))]
    bent = piece([bent_line_points], [])
    body = {
        "straight": table.picture("body-straight", straight[0]),
        "straightOutline": table.picture("body-straight-outline", straight[1]),
        "bent": table.picture("body-bent", bent[0]),
        "bentOutline": table.picture("body-bent-outline", bent[1]),
    }
    faces(out)
    return table, stills, body


def faces(out):
    """The eyes (blink frames, the last one open), the sleeping eyes and the tail's ring. A face picture spans 0.8 of
    a cell, faces +x, and is turned with the end."""
    size = 80
    def svg(body):
        return f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">\n{body}</svg>\n'
    def eyes(openness):
        parts = []
        for side in (-1, 1):
            cx, cy = 38, 40 + side * 14.5
            ry = max(1.2, 10.5 * openness)
            parts.append(f'<ellipse cx="{cx}" cy="{cy}" rx="10.5" ry="{fmt(ry)}" fill="#FFFFFF" stroke="{INK}" stroke-width="3"/>\n')
            if openness > 0.35:
                pr = 5.6 * min(1, openness * 1.2)
                parts.append(f'<circle cx="{cx + 3.5}" cy="{cy}" r="{fmt(pr)}" fill="{INK}"/>\n')
                parts.append(f'<circle cx="{cx + 5.5}" cy="{cy - 2.2}" r="1.8" fill="#FFFFFF"/>\n')
        return svg("".join(parts))
    openings = [0.55, 0.12, 0.12, 0.6, 1.0]
    for i, o in enumerate(openings):
        with open(os.path.join(out, "art", "vorn", f"eyes-{i}.svg"), "w") as f:
            f.write(eyes(o))
    sleep = []
    for side in (-1, 1):
        cx, cy = 38, 40 + side * 14.5
        sleep.append(f'<path d="M{cx - 2},{cy - 9} Q{cx + 9},{cy} {cx - 2},{cy + 9}" fill="none" stroke="{INK}" '
                     'stroke-width="3.4" stroke-linecap="round"/>\n')
    with open(os.path.join(out, "art", "vorn", "eyes-sleep.svg"), "w") as f:
        f.write(svg("".join(sleep)))
    with open(os.path.join(out, "art", "vorn", "tail-ring.svg"), "w") as f:
        f.write(svg('<circle cx="40" cy="40" r="9" fill="none" stroke="#FFFFFF" stroke-width="5"/>\n'))


def features(out):
    """The feature markers. Upright badges span 100 units; the stack cores follow the body pieces (200 units = two
    cells, the tube along +x through the centre, the bent piece joining the right and the bottom edges)."""
    def write(name, size, body):
        with open(os.path.join(out, "art", "vorn", f"{name}.svg"), "w") as f:
            f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">\n{body}</svg>\n')
    # Ice: see-through, so the colour under it still tells which hole the Vorn wants.
    write("ice", 100,
          '<defs><linearGradient id="i" gradientUnits="userSpaceOnUse" x1="0" y1="4" x2="0" y2="96">'
          '<stop offset="0" stop-color="#F2FDFF"/><stop offset="1" stop-color="#8FD4EE"/></linearGradient></defs>\n'
          f'<rect x="4" y="4" width="92" height="92" rx="20" fill="url(#i)" fill-opacity="0.62" stroke="{INK}" stroke-width="4.5"/>\n'
          '<path d="M18,34 L34,18 M20,50 L50,20" stroke="#FFFFFF" stroke-opacity="0.9" stroke-width="6" stroke-linecap="round"/>\n'
          '<path d="M72,90 L66,76 L76,66 L70,56" fill="none" stroke="#3E8FBF" stroke-opacity="0.75" stroke-width="3" stroke-linecap="round"/>\n')
    # Hidden: a cream plate for the count and a question mark on the head.
    write("hidden-plate", 100, f'<circle cx="50" cy="50" r="44" fill="#5B5566" stroke="{INK}" stroke-width="6"/>\n'
          '<circle cx="50" cy="50" r="36" fill="none" stroke="#8C8698" stroke-width="4"/>\n')
    write("hidden-mark", 100, f'<circle cx="50" cy="50" r="44" fill="#FFFFFF" stroke="{INK}" stroke-width="7"/>\n'
          f'<path d="M34,38 Q34,20 50,20 Q67,20 67,36 Q67,46 55,52 Q50,55 50,63" fill="none" stroke="{INK}" stroke-width="11" stroke-linecap="round"/>\n'
          f'<circle cx="50" cy="79" r="7" fill="{INK}"/>\n')
    # Padlocks: gold for Yellow, silver for every other colour.
    for name, light, mid, dark in (("lock-gold", "#FFE58A", "#F4B92E", "#B9780F"), ("lock-silver", "#FFFFFF", "#CBD4DE", "#7D8A99")):
        write(name, 100,
              f'<path d="M30,46 L30,32 Q30,12 50,12 Q70,12 70,32 L70,46" fill="none" stroke="{INK}" stroke-width="17"/>\n'
              f'<path d="M30,46 L30,32 Q30,12 50,12 Q70,12 70,32 L70,46" fill="none" stroke="{mid}" stroke-width="8"/>\n'
              f'<defs><linearGradient id="l" gradientUnits="userSpaceOnUse" x1="0" y1="42" x2="0" y2="92"><stop offset="0" stop-color="{light}"/><stop offset="1" stop-color="{mid}"/></linearGradient></defs>\n'
              f'<rect x="16" y="40" width="68" height="54" rx="12" fill="url(#l)" stroke="{INK}" stroke-width="6"/>\n'
              f'<rect x="22" y="82" width="56" height="6" rx="3" fill="{dark}" fill-opacity="0.6"/>\n')
    write("badge-disc", 100, f'<circle cx="50" cy="50" r="45" fill="#FFF6E0" stroke="{INK}" stroke-width="7"/>\n')
    # The straight arrow, one picture per length in cells (a picture is fitted to its size, not stretched).
    for cells in range(1, 10):
        w, h = 100 * cells, 50
        x0, x1, y = 10, w - 10, 25
        head = min(22, w / 4)
        d = (f"M{x0},{y} L{x0 + head},{y - 14} L{x0 + head},{y - 5} L{x1 - head},{y - 5} L{x1 - head},{y - 14} L{x1},{y} "
             f"L{x1 - head},{y + 14} L{x1 - head},{y + 5} L{x0 + head},{y + 5} L{x0 + head},{y + 14} Z")
        with open(os.path.join(out, "art", "vorn", f"straight-arrow-{cells}.svg"), "w") as f:
            f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                    f'<path d="{d}" fill="#FFFFFF" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n</svg>\n')
    # The stack stripe along a body (see stack_fields): the halves of a straight body, cut where a frame says, the
    # whole halves of a bent one (the frames draw the cut ones), and the disc that rounds an end off from below.
    for name, text in (("stack-straight-one", stack_straight(True)), ("stack-straight-two", stack_straight(False)),
                       ("stack-bent-two-whole", stack_stripe(stack_line_bent(STACK_WHOLE, False)))):
        with open(os.path.join(out, "art", "vorn", f"{name}.svg"), "w") as f:
            f.write(text)
    write("stack-disc", 200, f'<circle cx="100" cy="100" r="{fmt(STACK_INK / 2)}" fill="{INK}"/>\n'
          f'<circle cx="100" cy="100" r="{fmt(STACK_WIDTH / 2)}" fill="#FFFFFF"/>\n')
    write("stack-dot", 100, f'<circle cx="50" cy="50" r="30" fill="#FFFFFF" stroke="{INK}" stroke-width="9"/>\n')
    # Mud: dark spots over the dirty colour, drawn upright.
    spots = [(30, 34, 13), (62, 28, 9), (70, 62, 14), (38, 70, 10), (52, 48, 6), (20, 56, 5), (84, 40, 5)]
    write("mud", 100, "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#4A3320" fill-opacity="0.85"/>\n'
                                f'<circle cx="{x - r * 0.3:.1f}" cy="{y - r * 0.3:.1f}" r="{r * 0.35:.1f}" fill="#7A5A3A" fill-opacity="0.9"/>\n'
                                for x, y, r in spots))


FEATURES = ["Stacked", "Hidden", "Frozen", "Key", "Lock", "Scissor", "TimeBonus", "Straight", "Dirty"]
FEATURE_FIELDS = {"Stacked": "stackedCharactersData", "Hidden": "hiddenCharacterData", "Frozen": "frozenCharacterData",
                  "Key": "keyCharacterData", "Lock": "lockCharacterData", "Scissor": "scissorCharacterData",
                  "TimeBonus": "timeBonusCharacterData", "Straight": "straightCharacterData", "Dirty": "dirtyCharacterData"}


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
    table, stills, body = build(root)
    config_path = os.path.join(root, "configs", "Character.json")
    config = {}
    if os.path.exists(config_path):
        with open(config_path) as f:
            config = json.load(f)
    config["movement"] = {"movement": {
        "stepCount": STEP_COUNT,
        "blockStepCount": BLOCK_STEP_COUNT,
        "touchStepCount": TOUCH_STEP_COUNT,
        "movementStepIndex": JUMP_INDEX,
        "movementData": table.animations,
    }}
    config["segmentArt"] = {
        "bodyStraight": body["straight"], "bodyStraightOutline": body["straightOutline"],
        "bodyBent": body["bent"], "bodyBentOutline": body["bentOutline"],
        "holeLeft": stills["Left"][0], "holeLeftOutline": stills["Left"][1],
        "holeRight": stills["Right"][0], "holeRightOutline": stills["Right"][1],
        "holeUp": stills["Up"][0], "holeUpOutline": stills["Up"][1],
        "holeDown": stills["Down"][0], "holeDownOutline": stills["Down"][1],
        "face": [f"art/vorn/eyes-{i}.svg" for i in range(5)],
        "sleepFace": "art/vorn/eyes-sleep.svg",
        "tailFace": "art/vorn/tail-ring.svg",
    }
    features(root)
    for feature in FEATURES:
        field = config.setdefault(FEATURE_FIELDS[feature], {})
        for kind in ("head", "body", "tail"):
            field[kind] = f"VornFeature/{feature}/{kind.capitalize()}"
    config["timeBonusCharacterData"].setdefault("timeBonus", 20)
    with open(config_path, "w") as f:
        json.dump(config, f, indent=1)
        f.write("\n")
    print(f"{len(table.files)} pictures, {len(table.animations)} animations")


if __name__ == "__main__":
    main()
