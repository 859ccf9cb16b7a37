// Places on a map. A texture position is a pair of 16.16 fractions of the map's width and height, of which only the
// low 16 bits count, so the map repeats; v runs upward from the picture's bottom row, which is stored first.
#pragma once

#include <QPoint>

#include "scene/material.h"

inline constexpr int kWholeMap = 0x10000;

struct TexturePosition {
    int u = 0;
    int v = 0;

    bool operator==(const TexturePosition&) const = default;
};

// Brings a column or row from outside the map into 0 .. size - 1.
constexpr int WrapIndex(int index, int size) {
    const int remainder = index % size;
    return remainder < 0 ? remainder + size : remainder;
}

// The column or row at `fraction` of a side of `size` texels.
constexpr int TexelIndexAt(int fraction, int size) {
    return (fraction & (kWholeMap - 1)) * size / kWholeMap;
}

// The lowest fraction that TexelIndexAt turns back into `index`, or into its repetition inside the map.
constexpr int FractionOfTexel(int index, int size) {
    return (WrapIndex(index, size) * kWholeMap + size - 1) / size;
}

inline QPoint TexelAt(TexturePosition position, const MaterialRecord& material) {
    return {TexelIndexAt(position.u, material.layerWidth), TexelIndexAt(position.v, material.layerHeight)};
}
