"""Renders an SVG drawing as PNG or JPEG, by the target's suffix.

usage: render-picture.py RSVG_CONVERT DRAWING TARGET
"""

import io
import subprocess
import sys
from pathlib import Path

JPEG_QUALITY = 90


def main(rsvg_convert, drawing, target):
    if target.endswith(".png"):
        Path(target).write_bytes(subprocess.check_output([rsvg_convert, drawing]))
        return

    from PIL import Image  # Slow to load, and most pictures do without it.

    opaque = subprocess.check_output([rsvg_convert, "--background-color=white", drawing])
    Image.open(io.BytesIO(opaque)).convert("RGB").save(target, quality=JPEG_QUALITY, subsampling=0)


if __name__ == "__main__":
    main(*sys.argv[1:])
