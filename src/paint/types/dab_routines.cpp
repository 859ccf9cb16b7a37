#include "paint/types/dab_routines.h"

DabRoutine DabRoutineOf(PaintType type) {
    switch (type) {
    case PaintType::Darken: return DabDarken;
    case PaintType::Lighten: return DabLighten;
    case PaintType::Desaturate: return DabDesaturate;
    case PaintType::Gradient: return DabGradient;
    case PaintType::Multiply: return DabMultiply;
    case PaintType::Pointillist: return DabPointillist;
    case PaintType::Chiaroscuro: return DabChiaroscuro;
    case PaintType::Inverse: return DabInverse;
    case PaintType::ReplacePaint: return DabReplacePaint;
    case PaintType::Checkers: return DabCheckers;
    case PaintType::AlphaCheckers: return DabAlphaCheckers;
    case PaintType::Blur: return DabBlur;
    case PaintType::SelfMasking: return DabSelfMasking;
    case PaintType::Brushed: return DabBrushed;
    case PaintType::Halo: return DabHalo;
    case PaintType::RandomiseLuma: return DabRandomiseLuma;
    case PaintType::Drybrush: return DabDrybrush;
    case PaintType::AlphaMasked: return DabAlphaMasked;
    case PaintType::AlphaIntensify: return DabAlphaIntensify;
    case PaintType::AlphaRemover: return DabAlphaRemover;
    case PaintType::Rainbow: return DabRainbow;
    case PaintType::HorizontalBands: return DabHorizontalBands;
    case PaintType::VerticalBands: return DabVerticalBands;
    case PaintType::Spread: return DabSpread;
    case PaintType::Smudge: return DabSmudge;
    case PaintType::SmudgeAndPaint: return DabSmudgeAndPaint;
    case PaintType::Marbled: return DabMarbled;
    case PaintType::CloudEffect: return DabCloudEffect;
    case PaintType::BitmapPaint: return DabBitmapPaint;
    case PaintType::Default: break;
    }
    return DabDefault;
}
