#!/usr/bin/env python3
"""Draws "kavrel-board.png", the board diagram of the help documents.

A schematic of the 13 by 13 board: rows A to M, columns 1 to 13, cells only
on the five full rows (A, D, G, J, M) and the five full columns (1, 4, 7,
10, 13). A few letters stand on it, and one word, just found, is marked.
Needs python3-pil and fonts-liberation (Debian); the picture is committed,
so the game's build does not.
"""

import argparse

from PIL import Image, ImageDraw, ImageFont

FONT = "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"
CELL = 34
GAP = 3
MARGIN = 30  # room for the row letters and column numbers
FULL = (1, 4, 7, 10, 13)

BACKGROUND = (250, 250, 246)
EMPTY = (214, 226, 226)
TILE = (255, 244, 214)
MARKED = (0, 128, 128)  # the teal of the game's counters
INK = (40, 40, 40)
LABEL = (0, 96, 96)

# (row 1..13, column 1..13, letter, marked). The marked word ROSE has just
# been completed by the E in D7; no other run of three letters stands on the
# board, since it would have been found and cleared already.
LETTERS = [
    (1, 3, "X", False), (1, 4, "U", False), (1, 6, "D", False),
    (4, 4, "R", True), (4, 5, "O", True), (4, 6, "S", True), (4, 7, "E", True),
    (5, 4, "E", False), (7, 4, "G", False), (7, 10, "S", False), (2, 4, "O", False),
    (10, 7, "T", False), (10, 8, "O", False), (13, 1, "E", False), (12, 1, "L", False),
]


def is_cell(row, col):
    return row in FULL or col in FULL


def origin(index):
    return MARGIN + (index - 1) * (CELL + GAP)


def draw_board():
    size = MARGIN + 13 * (CELL + GAP) + GAP
    image = Image.new("RGB", (size, size), BACKGROUND)
    draw = ImageDraw.Draw(image)
    label_font = ImageFont.truetype(FONT, 13)
    tile_font = ImageFont.truetype(FONT, 20)

    for i in range(1, 14):
        centre = origin(i) + CELL / 2
        draw.text((centre, MARGIN / 2), str(i), font=label_font, fill=LABEL, anchor="mm")
        draw.text((MARGIN / 2, centre), chr(ord("A") + i - 1), font=label_font, fill=LABEL,
                  anchor="mm")

    placed = {(r, c): (ch, marked) for r, c, ch, marked in LETTERS}
    for row in range(1, 14):
        for col in range(1, 14):
            if not is_cell(row, col):
                continue
            box = (origin(col), origin(row), origin(col) + CELL, origin(row) + CELL)
            letter, marked = placed.get((row, col), (None, False))
            fill = MARKED if marked else TILE if letter else EMPTY
            draw.rounded_rectangle(box, radius=4, fill=fill, outline=(150, 170, 170))
            if letter:
                centre = (box[0] + CELL / 2, box[1] + CELL / 2 + 1)
                draw.text(centre, letter, font=tile_font, anchor="mm",
                          fill=(255, 255, 255) if marked else INK)
    return image


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True, help="the PNG file to write")
    args = parser.parse_args(argv)
    draw_board().save(args.out, optimize=True)


if __name__ == "__main__":
    main()
