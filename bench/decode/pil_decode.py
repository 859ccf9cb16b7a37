"""Pillow's files for velmaris_decode, from the picture that it made.

    pil_decode.py RAW SIDE FOLDER NAME...    reads red, green and blue samples from RAW, a square of SIDE texels, and
                                             writes FOLDER/NAME for each name in the way that WRITERS gives
"""

import sys

from PIL import Image

Image.MAX_IMAGE_PIXELS = None


def palette(image):
    return image.quantize(200, dither=Image.Dither.NONE)


def grey_16(image):
    return image.convert("L").point(lambda level: level * 257, "I").convert("I;16")


def grey_alpha(image):
    grey = image.convert("L")
    return Image.merge("LA", (grey, image.getchannel("R")))


def rgba(image):
    return Image.merge("RGBA", (*image.split(), image.getchannel("G")))


# Each file: the picture that it holds, and how it is saved.
WRITERS = {
    "jpeg-rgb.jpg": (lambda image: image, dict(quality=90)),
    "jpeg-progressive.jpg": (lambda image: image, dict(quality=90, progressive=True)),
    "jpeg-progressive-full.jpg": (lambda image: image, dict(quality=90, progressive=True, subsampling=0)),
    "jpeg-cmyk.jpg": (lambda image: image.convert("CMYK"), dict(quality=90)),
    "jpeg-progressive-cmyk.jpg": (lambda image: image.convert("CMYK"), dict(quality=90, progressive=True)),
    "jpeg-grey.jpg": (lambda image: image.convert("L"), dict(quality=90)),
    "jpeg-progressive-grey.jpg": (lambda image: image.convert("L"), dict(quality=90, progressive=True)),
    "png-rgb.png": (lambda image: image, {}),
    "png-grey.png": (lambda image: image.convert("L"), {}),
    "png-grey-16.png": (grey_16, {}),
    "png-grey-alpha.png": (grey_alpha, {}),
    "png-palette.png": (palette, {}),
    "tiff-rgb.tif": (lambda image: image, {}),
    "tiff-rgba.tif": (rgba, {}),
    "tiff-grey-16.tif": (grey_16, {}),
    "tiff-grey-alpha.tif": (grey_alpha, {}),
    "tiff-palette.tif": (palette, {}),
    "tiff-cmyk.tif": (lambda image: image.convert("CMYK"), {}),
    "tiff-jpeg.tif": (lambda image: image, dict(compression="jpeg")),
    "tiff-lab.tif": (lambda image: image.convert("LAB"), {}),
    "tiff-ycbcr.tif": (lambda image: image.convert("YCbCr"), {}),
    "bmp-rgb.bmp": (lambda image: image, {}),
    "bmp-palette.bmp": (palette, {}),
    "bmp-grey.bmp": (lambda image: image.convert("L"), {}),
    "targa.tga": (lambda image: image, {}),
    "gif.gif": (palette, {}),
    "pcx-mono.pcx": (lambda image: image.convert("1"), {}),
}


def main(raw, side, folder, *names):
    with open(raw, "rb") as file:
        image = Image.frombytes("RGB", (int(side), int(side)), file.read())
    for name in names:
        make, settings = WRITERS[name]
        make(image).save(f"{folder}/{name}", **settings)


main(*sys.argv[1:])
