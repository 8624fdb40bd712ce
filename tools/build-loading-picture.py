"""Draws the loading animation: a ring of dots in which a dark one goes round, fading behind it.

usage: build-loading-picture.py TARGET SIDE RING_DIAMETER [BACKGROUND]

Without a background colour the picture is transparent around the dots.
"""

import math
import sys

from PIL import Image, ImageColor, ImageDraw

DOTS = 10
FRAME_MILLISECONDS = 90
HEAD_COLOUR = (0x7C, 0x7C, 0x7C)
TAIL_COLOUR = (0xE0, 0xE0, 0xE0)
# GIF has no partial transparency, so the dots' edges are blended with a colour close to every page's.
MATTE = "#f8f8f9"
OVERSAMPLING = 4


def draw_frame(head, side, ring, background):
    picture = Image.new("RGB", (side * OVERSAMPLING,) * 2, background)
    canvas = ImageDraw.Draw(picture)
    centre = side * OVERSAMPLING / 2
    radius = ring * OVERSAMPLING / 12
    orbit = ring * OVERSAMPLING / 2 - radius
    for dot in range(DOTS):
        age = (head - dot) % DOTS / (DOTS - 1)
        colour = tuple(round(new + (old - new) * age) for new, old in zip(HEAD_COLOUR, TAIL_COLOUR))
        angle = math.tau * dot / DOTS
        x, y = centre + orbit * math.sin(angle), centre - orbit * math.cos(angle)
        canvas.ellipse((x - radius, y - radius, x + radius, y + radius), colour)
    return picture.reduce(OVERSAMPLING)


def without_matte(frame):
    matte = ImageColor.getrgb(MATTE)
    cut_out = Image.new("RGBA", frame.size)
    cut_out.putdata([(*pixel, 0 if pixel == matte else 255) for pixel in frame.getdata()])
    return cut_out


def main(target, side, ring, background=None):
    frames = [draw_frame(head, int(side), int(ring), background or MATTE) for head in range(DOTS)]
    if background is None:
        frames = [without_matte(frame) for frame in frames]
    frames[0].save(target, save_all=True, append_images=frames[1:], duration=FRAME_MILLISECONDS, loop=0)


if __name__ == "__main__":
    main(*sys.argv[1:])
