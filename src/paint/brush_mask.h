// The brush mask: the current brush drawn at the current size, from which every dab takes its coverage.
#pragma once

#include <array>

#include "library/brush_record.h"
#include "scene/dib.h"

inline constexpr int kBrushSizeCount = 4;
// In texels, by size index less one.
inline constexpr std::array<int, kBrushSizeCount> g_BrushDiameters = {31, 61, 91, 121};
inline constexpr std::array<int, kBrushSizeCount> g_BrushRadii = {15, 30, 45, 60};

// 1 to kBrushSizeCount.
inline int g_BrushSizeIndex = 1;

// Coverage from 0 to 255, top row first. It shows the brush as it was at the last BuildBrushMask.
inline CDIB g_BrushMask;

// Draws `brush` into g_BrushMask at the current size.
void BuildBrushMask(const BrushRecord& brush);

// g_BrushMask; built from the current brush first if it does not have the current size.
const CDIB& BrushMaskAtCurrentSize();

// The head that shows a defined brush's shape, sizes, rotation and feathering.
BrushHeadBytes GenerateBrushHead(const BrushRecord& brush);
