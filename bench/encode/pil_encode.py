"""The other side of velmaris_encode: Pillow writes the same picture with the same settings, and says how long it took.

    pil_encode.py RAW WIDTH HEIGHT    reads blue, green and red samples from RAW, then for each line "FORMAT PATH" on its
                                      input writes the file, flushed to the disk, and prints the seconds that it took
"""

import os
import sys
import time

from PIL import Image

# The settings of the program's own files.
SETTINGS = {
    "png": dict(format="PNG", compress_level=7),
    "jpg": dict(format="JPEG", quality=95, subsampling=0),
    "tif": dict(format="TIFF"),
    "bmp": dict(format="BMP"),
    "tga": dict(format="TGA", orientation=1),
    "pcx": dict(format="PCX"),
}


def main(raw, width, height):
    with open(raw, "rb") as file:
        picture = Image.frombytes("RGB", (int(width), int(height)), file.read(), "raw", "BGR")
    print("ready", flush=True)
    for line in sys.stdin:
        kind, path = line.split()
        start = time.perf_counter()
        with open(path, "wb") as file:
            picture.save(file, **SETTINGS[kind])
            file.flush()
            os.fsync(file.fileno())
        print(time.perf_counter() - start, flush=True)
        os.remove(path)


main(*sys.argv[1:])
