// The value noise behind the Marbled and Cloud Effect paints. It is fixed to the map, so that dabs over the same place
// reveal one pattern.
#pragma once

#include <cstdint>

#include <QPoint>

#include "library/paint_record.h"

// Chooses the pattern. Not saved anywhere.
inline std::uint32_t g_NoiseSeed = 0;

// Gives later dabs a new pattern.
void RandomizeSeed();

class NoiseField {
public:
    static constexpr int kMaxLevel = 4095;

    // Special A sets the size of the features, and Special B raises the whole field.
    explicit NoiseField(const PaintRecord& paint);

    // 0 to kMaxLevel.
    int LevelAt(QPoint texel) const;

private:
    int scale_;
    int offset_;
};
