#!/usr/bin/env python3
"""Draws lattice-cell.png, the picture of the lattice window: a box in an oblique view with its
hidden edges dashed, "a" above the back top edge that runs across, "b" beside the top edge that
runs into the depth and "c" beside the vertical edge on the right.

160 x 125 pixels, 8-bit RGBA, black one-pixel lines on a transparent background; the window
shows the lines in its palette's text colour, so only their alpha matters. Only the
standard library is used, and the output is the same byte for byte on every run:

    python3 lattice/resources/make-lattice-cell.py lattice/resources/lattice-cell.png
"""
import struct
import sys
import zlib

WIDTH, HEIGHT = 160, 125

# The front face, and the shift of the back face (right and up) that gives the depth.
FRONT_LEFT, FRONT_RIGHT, FRONT_TOP, FRONT_BOTTOM = 14, 104, 44, 116
DEPTH_X, DEPTH_Y = 36, -28

DASH_ON, DASH_OFF = 4, 3

# Letters as pixel rows, "#" set. Lower-case, one-pixel strokes, about a 12-pixel font.
GLYPHS = {
    "a": [
        ".####.",
        ".....#",
        ".....#",
        ".#####",
        "#....#",
        "#...##",
        ".###.#",
    ],
    "b": [
        "#.....",
        "#.....",
        "#.....",
        "#.###.",
        "##...#",
        "#....#",
        "#....#",
        "#....#",
        "##...#",
        "#.###.",
    ],
    "c": [
        ".####.",
        "#....#",
        "#.....",
        "#.....",
        "#.....",
        "#....#",
        ".####.",
    ],
}


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.ink = [[False] * width for _ in range(height)]

    def dot(self, x, y):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.ink[y][x] = True

    def line(self, x0, y0, x1, y1, dashed=False):
        """Bresenham; a dashed line starts and ends with ink where the pattern allows."""
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        error, step = dx + dy, 0
        while True:
            if not dashed or step % (DASH_ON + DASH_OFF) < DASH_ON:
                self.dot(x0, y0)
            if (x0, y0) == (x1, y1):
                return
            doubled = 2 * error
            if doubled >= dy:
                error += dy
                x0 += sx
            if doubled <= dx:
                error += dx
                y0 += sy
            step += 1

    def letter(self, char, left, top):
        for row, bits in enumerate(GLYPHS[char]):
            for column, bit in enumerate(bits):
                if bit == "#":
                    self.dot(left + column, top + row)

    def png(self):
        """8-bit RGBA, filter type 0 on every row: black ink, everything else transparent."""
        rows = bytearray()
        for ink_row in self.ink:
            rows.append(0)
            for inked in ink_row:
                rows += b"\x00\x00\x00\xff" if inked else b"\x00\x00\x00\x00"

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def draw():
    canvas = Canvas(WIDTH, HEIGHT)
    fl, fr, ft, fb = FRONT_LEFT, FRONT_RIGHT, FRONT_TOP, FRONT_BOTTOM
    bl, br, bt, bb = fl + DEPTH_X, fr + DEPTH_X, ft + DEPTH_Y, fb + DEPTH_Y

    # Front face.
    canvas.line(fl, ft, fr, ft)
    canvas.line(fr, ft, fr, fb)
    canvas.line(fr, fb, fl, fb)
    canvas.line(fl, fb, fl, ft)
    # Top face: the back top edge and the two depth edges.
    canvas.line(bl, bt, br, bt)
    canvas.line(fl, ft, bl, bt)
    canvas.line(fr, ft, br, bt)
    # Right face: the back vertical edge and the bottom depth edge.
    canvas.line(br, bt, br, bb)
    canvas.line(fr, fb, br, bb)
    # Hidden: the back left vertical, the back bottom and the bottom left depth edge.
    canvas.line(bl, bt, bl, bb, dashed=True)
    canvas.line(bl, bb, br, bb, dashed=True)
    canvas.line(fl, fb, bl, bb, dashed=True)

    # a: centred above the back top edge (across, x).
    canvas.letter("a", (bl + br) // 2 - 3, bt - 11)
    # b: up and left of the left depth edge (into the depth, y).
    canvas.letter("b", (fl + bl) // 2 - 11, (ft + bt) // 2 - 9)
    # c: right of the back vertical edge (upwards, z).
    canvas.letter("c", br + 5, (bt + bb) // 2 - 3)
    return canvas


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: make-lattice-cell.py OUTPUT.png")
    with open(sys.argv[1], "wb") as out:
        out.write(draw().png())
