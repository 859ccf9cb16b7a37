// What the user interface calls each numbered paint type and its two special values.
#pragma once

#include <array>

#include "library/paint_record.h"

struct PaintTypeNames {
    const char* name;
    const char* specialA = nullptr;  // the slider's label; null when the type does not use the value
    const char* specialB = nullptr;
};

// By type less one.
inline constexpr std::array<PaintTypeNames, kPaintTypeCount> g_PaintTypeNames = {{
    {"<Default>"},
    {"Darken", "Amount"},
    {"Lighten", "Amount"},
    {"Desaturate", "Amount"},
    {"Gradient"},
    {"Multiply"},
    {"Pointillist"},
    {"Chiaroscuro", "Threshold"},
    {"Inverse"},
    {"Replace Paint", "Threshold"},
    {"Checkers", "Size"},
    {"Alpha Checkers", "Size"},
    {"Blur", "Amount"},
    {"Self Masking", "Tolerance"},
    {"Brushed", "Grunge"},
    {"Halo"},
    {"Randomise Luma", "Variance"},
    {"Drybrush"},
    {"Alpha Masked"},
    {"Alpha Intensify"},
    {"Alpha Remover"},
    {"Rainbow", "Variance"},
    {"Horizontal Bands", "Height"},
    {"Vertical Bands", "Width"},
    {"Spread"},
    {"Smudge", "Strength"},
    {"Smudge and Paint", "Strength"},
    {"Marbled", "Size", "Density"},
    {"Cloud Effect", "Size", "Density"},
}};

// Null for a bitmap paint and for any number that is no type.
constexpr const PaintTypeNames* FindPaintTypeNames(PaintType type) {
    const int number = static_cast<int>(type);
    return number >= 1 && number <= kPaintTypeCount ? &g_PaintTypeNames[number - 1] : nullptr;
}
