// A view of pixels that someone else owns, so that one piece of code serves upright pictures and bottom-first layers.
#pragma once

#include <cstddef>
#include <cstdint>

#include <QImage>

template <class Byte>
struct BasicPixelRows {
    Byte* top = nullptr;
    std::ptrdiff_t stride = 0;  // from a row to the one below it; negative where the bottom row lies first in memory
    int width = 0;
    int height = 0;
    int bytesPerPixel = 0;  // 1: a grey level or an index; 3: blue, green, red

    Byte* Row(int y) const { return top + y * stride; }
    std::size_t RowBytes() const { return static_cast<std::size_t>(width) * bytesPerPixel; }
    BasicPixelRows Flipped() const { return {Row(height - 1), -stride, width, height, bytesPerPixel}; }
};

using PixelRows = BasicPixelRows<std::uint8_t>;
using ConstPixelRows = BasicPixelRows<const std::uint8_t>;

inline ConstPixelRows RowsOf(const QImage& image) {
    return {image.bits(), image.bytesPerLine(), image.width(), image.height(), image.depth() / 8};
}

inline PixelRows WritableRowsOf(QImage& image) {
    return {image.bits(), image.bytesPerLine(), image.width(), image.height(), image.depth() / 8};
}
