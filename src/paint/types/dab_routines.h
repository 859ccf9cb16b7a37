// The routine of each paint type and of each tool that dabs, by family. All of them run on the skeleton.
#pragma once

#include "paint/dab_skeleton.h"

// The routine of the type's row in kPaintTypeTable; DabDefault for any number that is no type.
DabRoutine DabRoutineOf(PaintType type);

// Laying down a colour (colour_types.cpp)
void DabDefault(DabSkeleton& dab);
void DabGradient(DabSkeleton& dab);
void DabHalo(DabSkeleton& dab);
void DabDrybrush(DabSkeleton& dab);
void DabBrushed(DabSkeleton& dab);
void DabRandomiseLuma(DabSkeleton& dab);
void DabRainbow(DabSkeleton& dab);

// Changing the colour that is there (tone_types.cpp)
void DabDarken(DabSkeleton& dab);
void DabLighten(DabSkeleton& dab);
void DabDesaturate(DabSkeleton& dab);
void DabMultiply(DabSkeleton& dab);
void DabReplacePaint(DabSkeleton& dab);

// Reading the layer beneath (under_layer_types.cpp)
void DabPointillist(DabSkeleton& dab);
void DabChiaroscuro(DabSkeleton& dab);
void DabInverse(DabSkeleton& dab);
void DabSelfMasking(DabSkeleton& dab);

// Patterns that are fixed to the map (pattern_types.cpp)
void DabCheckers(DabSkeleton& dab);
void DabAlphaCheckers(DabSkeleton& dab);
void DabHorizontalBands(DabSkeleton& dab);
void DabVerticalBands(DabSkeleton& dab);
void DabMarbled(DabSkeleton& dab);
void DabCloudEffect(DabSkeleton& dab);

// Moving paint about (neighbourhood_types.cpp)
void DabBlur(DabSkeleton& dab);
void DabSpread(DabSkeleton& dab);
void DabSmudge(DabSkeleton& dab);
void DabSmudgeAndPaint(DabSkeleton& dab);

// Working on the alphas (alpha_types.cpp)
void DabAlphaMasked(DabSkeleton& dab);
void DabAlphaIntensify(DabSkeleton& dab);
void DabAlphaRemover(DabSkeleton& dab);
void EraseTexels(DabSkeleton& dab);

// Copying from a material or from a bitmap paint's images (copying_types.cpp)
void CloneTexels(DabSkeleton& dab);
void DabBitmapPaint(DabSkeleton& dab);
void PlaceDecal(DabSkeleton& dab);
