"""Leader lines of the labelled diagrams and microscope views, and a preview of each picture
with its panel drawn over it the way the program draws it.

    python3 art/tools/leaders.py table            # prints art/leader_lines.md
    python3 art/tools/leaders.py preview PNG KEY OUT.png   # KEY: PLAN1..POIS5, MICRO1..MICRO4
    python3 art/tools/leaders.py check PNG KEY     # how much of each leader line shows

PNG is the picture rendered at pixel size (what `des encode` reads); reading and writing PNG
goes through ImageMagick's `convert`. The preview is a
640 x 200 screen stretched to its true proportions: the picture put where the program puts it,
the panel cleared, framed, its label cells marked, the leader lines drawn, then the panel
inverted.
"""
import subprocess
import sys

W, H = 640, 200
PANEL = (170, 20, 280, 160)

# Label sets: (label, rows, steps). A step is ("line", x1, y1, x2, y2) drawn white, or
# ("fig", x, y, string) run from a plotted point. Rows are the text rows of the label.
DIAGRAMS = {
    "PLAN1": [("Graine", [(10, 24, 11)], [("line", 200, 80, 150, 120)])],
    "PLAN2": [
        ("Les deux cotylédons", [(13, 23, 11), (14, 23, 11)],
         [("fig", 176, 101, "C1L30G8"), ("fig", 176, 101, "L8G15")]),
        ("La racine principale", [(17, 23, 11), (18, 23, 11)], [("fig", 176, 133, "C1L17C0L2")]),
    ],
    "PLAN3": [
        ("Les deux cotylédons", [(6, 23, 11), (7, 23, 11)],
         [("line", 176, 46, 110, 56), ("fig", 176, 46, "C1L68C0L5")]),
        ("La tigelle", [(9, 23, 11)], [("line", 176, 70, 130, 70)]),
        ("Radicelles", [(14, 23, 11)], [("line", 176, 110, 140, 110), ("line", 176, 110, 154, 100)]),
        ("La racine principale", [(17, 23, 11), (18, 23, 11)], [("line", 176, 134, 120, 134)]),
    ],
    "PLAN4": [
        ("Feuilles", [(4, 23, 9)], [("fig", 176, 30, "C1L2H5C0H10")]),
        ("Les deux cotylédons", [(6, 23, 11), (7, 23, 11)],
         [("fig", 176, 46, "C1G2C0G3L4G8"), ("fig", 176, 46, "C1L2C0L58G10")]),
        ("La tigelle", [(9, 23, 11)], [("fig", 176, 69, "C1L2C0L46")]),
        ("Une peau de la graine", [(11, 23, 12), (12, 23, 10)], [("fig", 176, 85, "C1L4L3")]),
        ("Radicelles", [(14, 23, 11)], [("line", 176, 110, 140, 110), ("fig", 166, 110, "C1H6C0H4")]),
        ("La racine principale", [(17, 23, 11), (18, 23, 11)], [("line", 176, 134, 120, 134)]),
    ],
    "POIS1": [("Graine", [(10, 24, 11)], [("line", 200, 80, 150, 120), ("fig", 150, 120, "C1L40")])],
    "POIS2": [
        ("La tigelle", [(13, 23, 11)], [("fig", 176, 101, "C1L45")]),
        ("La racine principale", [(17, 23, 11), (18, 23, 11)], [("fig", 176, 133, "C1L60")]),
    ],
    "POIS4": [
        ("La tigelle", [(9, 23, 11)], [("fig", 176, 71, "C1L65")]),
        ("Cotylédons", [(12, 23, 11)], [("line", 176, 95, 141, 95), ("line", 141, 95, 110, 110)]),
        ("Radicelles", [(14, 23, 11)], [("fig", 176, 111, "C1L45")]),
        ("La racine principale", [(17, 23, 11), (18, 23, 11)], [("fig", 176, 135, "C1L65")]),
    ],
    "POIS5": [
        ("Feuilles", [(6, 23, 9)], [("line", 176, 46, 146, 46)]),
        ("La tigelle", [(9, 23, 11)], [("line", 176, 70, 116, 70)]),
        ("Cotylédons", [(14, 23, 11)], [("line", 176, 110, 140, 110), ("line", 140, 110, 110, 115)]),
        ("La racine principale", [(16, 23, 11), (17, 23, 11)], [("line", 176, 126, 110, 126)]),
        ("Radicelles", [(19, 23, 11)], [("line", 176, 150, 110, 150)]),
    ],
    "MICRO1": [
        ("Petites feuilles de la gemmule", [(9, 23, 8), (10, 23, 12), (11, 23, 11)],
         [("fig", 264, 86, "C1R26C0R90")]),
        ("Tigelle", [(13, 23, 11)], [("fig", 260, 102, "C1R20C0R40")]),
        ("Radicule", [(15, 23, 11)], [("fig", 260, 118, "C1R36C0R24")]),
        ("Cotylédon", [(17, 23, 10)], [("fig", 260, 134, "C1E6R41C0R34")]),
    ],
    "MICRO2": [
        ("Zone pilifère (poils absorbants)", [(9, 23, 8), (10, 23, 11), (11, 23, 12), (12, 23, 12)],
         [("fig", 264, 94, "C1R26C0R70")]),
        ("Coiffe", [(15, 23, 11)], [("fig", 260, 118, "C1R36C0R24")]),
    ],
    "MICRO3": [
        ("Petites feuilles de la gemmule", [(9, 23, 8), (10, 23, 12), (11, 23, 11)],
         [("fig", 264, 86, "C1R40C0R90")]),
        ("Tigelle", [(13, 23, 11)], [("fig", 260, 102, "C1R20C1R20R20")]),
        ("Radicule", [(15, 23, 11)], [("fig", 260, 118, "C1R36C1R18C0R4")]),
        ("Cotylédon", [(17, 23, 10)], [("fig", 260, 134, "C1E6R61C0R34")]),
    ],
    "MICRO4": [("Nodosité", [(7, 23, 11)], [("line", 264, 56, 370, 90)])],
}

# Where each picture is put on the screen.
PLACE = {k: (0, 0) for k in DIAGRAMS if not k.startswith("MICRO")}
PLACE.update({k: (280, 54) for k in DIAGRAMS if k.startswith("MICRO")})

MOVES = {"U": (0, -1), "D": (0, 1), "L": (-1, 0), "R": (1, 0),
         "E": (1, -1), "F": (1, 1), "G": (-1, 1), "H": (-1, -1)}


def line_pixels(x1, y1, x2, y2):
    """The pixels of a line, stepped as the program's line drawing steps them."""
    if x1 > x2:
        x1, y1, x2, y2 = x2, y2, x1, y1
    dx, dy = x2 - x1, y2 - y1
    sy = 1 if dy >= 0 else -1
    ady = abs(dy)
    out = []
    x, y = x1, y1
    if ady < dx:
        e = 4 * ady - dx
        for _ in range(dx + 1):
            out.append((x, y))
            x += 1
            if e >= 0:
                y += sy
                e += 4 * (ady - dx)
            else:
                e += 4 * ady
    else:
        e = 4 * dx - ady
        for _ in range(ady + 1):
            out.append((x, y))
            y += sy
            if e >= 0:
                x += 1
                e += 4 * (dx - ady)
            else:
                e += 4 * dx
    return out


def strokes(step, colour=1):
    """(pixels, colour) segments of one step, and the colour it leaves."""
    if step[0] == "line":
        _, x1, y1, x2, y2 = step
        return [(line_pixels(x1, y1, x2, y2), 1)], 1
    _, x, y, text = step
    segs = [([(x, y)], 1)]  # the plot without a colour sets the start pixel white
    colour = 1
    for c, n in commands(text):
        if c == "C":
            colour = n
        else:
            mx, my = MOVES[c]
            n = 1 if n is None else n
            nx, ny = x + mx * n, y + my * n
            segs.append((line_pixels(x, y, nx, ny), colour))
            x, y = nx, ny
    return segs, colour


def end_point(steps):
    if steps[-1][0] == "line":
        return (steps[-1][3], steps[-1][4])
    # the end of a figure is where its last move went
    _, x, y, text = steps[-1]
    for c, n in parse_moves(text):
        x, y = x + MOVES[c][0] * n, y + MOVES[c][1] * n
    return (x, y)


def commands(text):
    """(letter, number or None) for each command of a figure string."""
    i = 0
    while i < len(text):
        c = text[i]
        i += 1
        j = i
        while j < len(text) and text[j].isdigit():
            j += 1
        yield c, (int(text[i:j]) if j > i else None)
        i = j


def parse_moves(text):
    for c, n in commands(text):
        if c in MOVES:
            yield c, 1 if n is None else n


def read_gray(path):
    data = subprocess.run(["convert", path, "-colorspace", "gray", "-depth", "8", "pgm:-"],
                          check=True, capture_output=True).stdout
    parts = data.split(maxsplit=4)
    w, h = int(parts[1]), int(parts[2])
    body = parts[4]
    return w, h, [[1 if body[y * w + x] >= 128 else 0 for x in range(w)] for y in range(h)]


def in_panel(x, y):
    return PANEL[0] <= x <= PANEL[2] and PANEL[1] <= y <= PANEL[3]


def compose(png, key):
    w, h, pic = read_gray(png)
    scr = [[0] * W for _ in range(H)]
    px, py = PLACE[key]
    for y in range(h):
        for x in range(w):
            scr[py + y][px + x] = pic[y][x]
    x1, y1, x2, y2 = PANEL
    for y in range(y1, y2 + 1):
        for x in range(x1, x2 + 1):
            scr[y][x] = 0
    for (a, b) in line_pixels(172, 21, 277, 21) + line_pixels(172, 158, 277, 158) + \
            line_pixels(172, 21, 172, 158) + line_pixels(277, 21, 277, 158) + \
            line_pixels(174, 160, 279, 160) + line_pixels(279, 160, 279, 24):
        scr[b][a] = 1
    cells = []
    if key.startswith("MICRO"):
        cells.append((4, 24, 10))
    for _, rows, _ in DIAGRAMS[key]:
        cells.extend(rows)
    for r, c, n in cells:  # label cells: a bar per character, like text at a distance
        for k in range(n):
            for yy in range(8 * (r - 1) + 2, 8 * (r - 1) + 6):
                for xx in range(8 * (c - 1 + k) + 1, 8 * (c - 1 + k) + 6):
                    scr[yy][xx] = 1
    for _, _, steps in DIAGRAMS[key]:
        for step in steps:
            segs, _ = strokes(step)
            for pix, col in segs:
                for (a, b) in pix:
                    if 0 <= a < W and 0 <= b < H:
                        scr[b][a] = 1 if col else 0
    for y in range(y1, y2 + 1):
        for x in range(x1, x2 + 1):
            scr[y][x] ^= 1
    return scr, pic


def visibility(png, key):
    """For each label: the end point, the picture's pixel there, and the share of the
    line's pixels outside the panel that contrast with the picture under them."""
    _, _, pic = read_gray(png)
    px, py = PLACE[key]
    rows = []
    for label, _, steps in DIAGRAMS[key]:
        for step in steps:
            segs, _ = strokes(step)
            seen = total = 0
            for pix, col in segs[1:] if step[0] == "fig" else segs:
                for (a, b) in pix:
                    if in_panel(a, b):
                        continue
                    qx, qy = a - px, b - py
                    if 0 <= qy < len(pic) and 0 <= qx < len(pic[0]):
                        total += 1
                        seen += pic[qy][qx] != col
            ex, ey = end_point([step])
            under = pic[ey - py][ex - px] if 0 <= ey - py < len(pic) and 0 <= ex - px < len(pic[0]) else None
            rows.append((label, (ex, ey), (ex - px, ey - py), under, seen, total))
    return rows


def write_png(scr, out, sx=3, sy=7.2):
    h, w = len(scr), len(scr[0])
    body = bytes(255 if v else 0 for row in scr for v in row)
    subprocess.run(["convert", "-size", f"{w}x{h}", "-depth", "8", "gray:-", "-filter", "point",
                    "-resize", f"{int(100 * sx)}%x{int(100 * sy)}%", out], input=body, check=True)


def table():
    print("| Picture | Label | Leader line (as the program draws it) | Ends at (screen) | In the picture |")
    print("|---|---|---|---|---|")
    for key, sets in DIAGRAMS.items():
        px, py = PLACE[key]
        for label, _, steps in sets:
            for step in steps:
                if step[0] == "line":
                    how = f"line ({step[1]},{step[2]})–({step[3]},{step[4]})"
                else:
                    how = f"\"{step[3]}\" from ({step[1]},{step[2]})"
                ex, ey = end_point([step])
                segs, _ = strokes(step)
                last = "black" if segs[-1][1] == 0 else "white"
                print(f"| {key} | {label} | {how}, ends {last} | ({ex},{ey}) | ({ex - px},{ey - py}) |")


if __name__ == "__main__":
    cmd = sys.argv[1]
    if cmd == "table":
        table()
    elif cmd == "preview":
        scr, _ = compose(sys.argv[2], sys.argv[3])
        write_png(scr, sys.argv[4])
    elif cmd == "check":
        for label, end, local, under, seen, total in visibility(sys.argv[2], sys.argv[3]):
            print(f"{label:32s} end {end} pic {local} under={under} shows {seen}/{total}")
