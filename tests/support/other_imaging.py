"""A second opinion on image files, for the tests: Pillow, and bytes put together by hand where it has no writer.

    other_imaging.py write FOLDER     writes the test pictures in many formats
    other_imaging.py read FILE...     writes FILE.ppm for each, and prints the mode in which it was stored
    other_imaging.py settings FILE... prints how each was written: a JPEG file's sampling and first row of its first
                                      quantisation table, a Targa file's orientation, a TIFF or BMP file's compression
"""

import os
import struct
import sys

from PIL import Image, JpegImagePlugin

WIDTH, HEIGHT = 13, 7


def colour(x, y):
    """The same as TestColour in test_pictures.h."""
    return 19 * x, 37 * y, 250 - 7 * x - 11 * y


def picture(mode, pixel):
    image = Image.new(mode, (WIDTH, HEIGHT))
    image.putdata([pixel(x, y) for y in range(HEIGHT) for x in range(WIDTH)])
    return image


def photoshop(image, resources=b""):
    channels, mode = (1, 1) if image.mode == "L" else (3, 3)
    header = struct.pack(">4sH6xHIIHH", b"8BPS", 1, channels, HEIGHT, WIDTH, 8, mode)
    sections = struct.pack(">I", 0) + struct.pack(">I", len(resources)) + resources + struct.pack(">IH", 0, 0)
    return header + sections + b"".join(band.tobytes() for band in image.split())


def resource(size):
    """An image resource of the given size, which a reader holds whole while it reads the header."""
    return b"8BIM" + struct.pack(">HHI", 1000, 0, size) + bytes(size)


def pict(image):
    frame = struct.pack(">4H", 0, 0, HEIGHT, WIDTH)
    resolution = struct.pack(">II", 72 << 16, 72 << 16)
    start = bytes(514) + frame + struct.pack(">4H2x", 0x11, 0x2FF, 0xC00, 0xFFFE) + resolution + frame + bytes(4)
    clip = struct.pack(">HH", 1, 10) + frame
    pixmap = struct.pack(">HIH", 0x9A, 0xFF, 0x8000 | 4 * WIDTH) + frame + struct.pack(">HHI", 0, 4, 0) + resolution
    pixmap += struct.pack(">4H12x", 16, 32, 3, 8) + frame + frame + bytes(2)
    rows = b""
    for y in range(HEIGHT):
        planes = b"".join(band.crop((0, y, WIDTH, y + 1)).tobytes() for band in image.split())
        rows += bytes([len(planes) + 1, len(planes) - 1]) + planes
    return start + clip + pixmap + rows + bytes(len(rows) % 2) + b"\x00\xff"


def write(folder):
    os.chdir(folder)
    rgb = picture("RGB", colour)
    indexed = picture("P", lambda x, y: x + WIDTH * y)
    indexed.putpalette(rgb.tobytes())
    stripes = picture("P", lambda x, y: x)
    stripes.putpalette(rgb.tobytes()[: 3 * WIDTH])
    families = [
        ("colour", rgb, "bmp dib pcx png tga tif"),
        ("colour-alpha", picture("RGBA", lambda x, y: colour(x, y) + (20 * x,)), "bmp png tga tif"),
        ("colour-cmyk", rgb.convert("CMYK"), "tif"),
        ("indexed", indexed, "bmp pcx png tga tif"),
        ("grey", picture("L", lambda x, y: colour(x, y)[2]), "bmp pcx png tga tif"),
        ("grey-16", picture("I;16", lambda x, y: 257 * colour(x, y)[2]), "png tif"),
        ("checks", picture("1", lambda x, y: 255 * ((x + y) % 2)), "bmp pcx png tif"),
    ]
    for name, image, extensions in families:
        for extension in extensions.split():
            image.save(f"{name}.{extension}")
    rgb.save("colour-packed-top-first.tga", compression="tga_rle", orientation=1)
    rgb.save("colour-lzw.iff", "TIFF", compression="tiff_lzw", save_all=True, append_images=[stripes])
    rgb.save("colour.jpg", quality=98, subsampling=0)
    rgb.convert("CMYK").save("colour-cmyk.jpg", quality=98)
    stripes.save("stripes-4.png", bits=4)
    grey = picture("L", lambda x, y: colour(x, y)[2])
    inks = picture("CMYK", lambda x, y: (19 * x, 37 * y, 250 - 7 * x - 11 * y, 9 * x + 17 * y))
    for extension in "jpg", "tif":
        inks.save(f"inks.{extension}")
    grey.save("decode-grey.jpg", quality=95)
    rgb.convert("LAB").save("decode-lab.tif")
    pictures = ("colour.psd", photoshop(rgb)), ("colour.pic", pict(rgb)), ("decode-grey.psd", photoshop(grey))
    pictures += (("large-resources.psd", photoshop(rgb, resource(32 << 20))),)
    for name, contents in pictures:
        with open(name, "wb") as file:
            file.write(contents)
    indexed.save("other.gif")
    rgb.save("other.ppm")
    Image.new("L", (16385, 1)).save("other-too-wide.png")


def read(*paths):
    for path in paths:
        image = Image.open(path)
        print(image.format, image.mode)
        image.convert("RGB").save(path + ".ppm")


def settings(*paths):
    for path in paths:
        image = Image.open(path)
        if image.format == "JPEG":
            table = image.quantization[0]
            print(image.format, JpegImagePlugin.get_sampling(image), *table[:8])
        elif image.format == "TGA":
            print(image.format, image.info["orientation"], image.info.get("compression", "raw"))
        else:
            compression = image.info.get("compression", "raw")
            print(image.format, "raw" if compression in ("raw", 0) else compression)


{"write": write, "read": read, "settings": settings}[sys.argv[1]](*sys.argv[2:])
