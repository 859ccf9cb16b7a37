// What the paint types that move paint about carry from one dab of a stroke to the next. A stroke's first dab starts
// them afresh.
#pragma once

#include <QPoint>

#include "paint/shade.h"

struct MovingPaintMemory {
    Targets spreadTargets{};  // what Spread picked up at the start of its stroke; dirt makes it drift
    QPoint smudgeSource;      // where the next smudge takes its paint from
    int smudgeMaterial = 0;
};

inline MovingPaintMemory g_MovingPaint;
