// The numbered paint types, one row each: the routine that makes its dabs, the name the user interface gives it and the
// labels of its two special sliders. Everything that differs by type is looked up here.
#pragma once

#include <array>

#include "paint/types/dab_routines.h"

struct PaintTypeInfo {
    PaintType type;
    DabRoutine routine;
    const char* name;
    const char* specialA = nullptr;  // the slider's label; null when the type does not use the value
    const char* specialB = nullptr;
};

inline constexpr std::array<PaintTypeInfo, kPaintTypeCount> kPaintTypeTable = {{
    {PaintType::Default, DabDefault, "<Default>"},
    {PaintType::Darken, DabDarken, "Darken", "Amount"},
    {PaintType::Lighten, DabLighten, "Lighten", "Amount"},
    {PaintType::Desaturate, DabDesaturate, "Desaturate", "Amount"},
    {PaintType::Gradient, DabGradient, "Gradient"},
    {PaintType::Multiply, DabMultiply, "Multiply"},
    {PaintType::Pointillist, DabPointillist, "Pointillist"},
    {PaintType::Chiaroscuro, DabChiaroscuro, "Chiaroscuro", "Threshold"},
    {PaintType::Inverse, DabInverse, "Inverse"},
    {PaintType::ReplacePaint, DabReplacePaint, "Replace Paint", "Threshold"},
    {PaintType::Checkers, DabCheckers, "Checkers", "Size"},
    {PaintType::AlphaCheckers, DabAlphaCheckers, "Alpha Checkers", "Size"},
    {PaintType::Blur, DabBlur, "Blur", "Amount"},
    {PaintType::SelfMasking, DabSelfMasking, "Self Masking", "Tolerance"},
    {PaintType::Brushed, DabBrushed, "Brushed", "Grunge"},
    {PaintType::Halo, DabHalo, "Halo"},
    {PaintType::RandomiseLuma, DabRandomiseLuma, "Randomise Luma", "Variance"},
    {PaintType::Drybrush, DabDrybrush, "Drybrush"},
    {PaintType::AlphaMasked, DabAlphaMasked, "Alpha Masked"},
    {PaintType::AlphaIntensify, DabAlphaIntensify, "Alpha Intensify"},
    {PaintType::AlphaRemover, DabAlphaRemover, "Alpha Remover"},
    {PaintType::Rainbow, DabRainbow, "Rainbow", "Variance"},
    {PaintType::HorizontalBands, DabHorizontalBands, "Horizontal Bands", "Height"},
    {PaintType::VerticalBands, DabVerticalBands, "Vertical Bands", "Width"},
    {PaintType::Spread, DabSpread, "Spread"},
    {PaintType::Smudge, DabSmudge, "Smudge", "Strength"},
    {PaintType::SmudgeAndPaint, DabSmudgeAndPaint, "Smudge and Paint", "Strength"},
    {PaintType::Marbled, DabMarbled, "Marbled", "Size", "Density"},
    {PaintType::CloudEffect, DabCloudEffect, "Cloud Effect", "Size", "Density"},
}};

// Whether row i of a table that is kept per paint type is type i + 1, so that a type is found by its number.
template <class Table>
constexpr bool InTypeOrder(const Table& table) {
    for (int row = 0; row < static_cast<int>(table.size()); ++row) {
        if (table[row].type != static_cast<PaintType>(row + 1)) return false;
    }
    return table.size() == kPaintTypeCount;
}
static_assert(InTypeOrder(kPaintTypeTable), "a row is out of place");

// Null for a bitmap paint and for any number that is no type.
constexpr const PaintTypeInfo* FindPaintType(PaintType type) {
    const int number = static_cast<int>(type);
    return number >= 1 && number <= kPaintTypeCount ? &kPaintTypeTable[number - 1] : nullptr;
}
