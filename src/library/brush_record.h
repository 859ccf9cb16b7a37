// A brush: the shape of a dab, and how dabs follow each other along a stroke.
#pragma once

#include <array>
#include <cstdint>

#include <QString>

enum class DabSpacingMode : std::int32_t { Natural, Auto, Manual, Continuous };
inline constexpr std::array kDabSpacingNames = {"Natural", "Auto", "Manual", "Continuous"};
enum class BrushType : std::int32_t { Defined, Bitmap };  // every value but Defined counts as Bitmap
enum class BrushShape : std::int32_t { Circle, Rectangle };

inline constexpr int kBrushHeadSide = 31;
// Coverage from 0 to 255, top row first.
using BrushHeadBytes = std::array<std::uint8_t, kBrushHeadSide * kBrushHeadSide>;

// The fields are named after their keys in library files, and start at the values of a new brush. The ranges given are
// the editor's: libraries and projects can hold anything, so values are limited where they are used.
struct BrushRecord {
    QString Name;
    QString Notes;
    BrushHeadBytes BrushHead{};     // a Bitmap brush's shape; only a preview for a Defined one
    std::uint8_t Bump = 0;          // 1 up, 2 down; only shown
    std::int32_t NumberOfDabs = 0;  // in one stroke; 0 or less: no limit
    DabSpacingMode DabSpacing = DabSpacingMode::Natural;
    std::int32_t XSpacing = 0;  // texels
    std::int32_t YSpacing = 0;
    std::int32_t AutoRepeat = 0;  // only shown
    std::int32_t TimeToFade = 0;  // only shown
    std::int32_t Rotation = 0;    // degrees
    std::int32_t X_Size = 20;     // 1 to 31 head pixels
    std::int32_t Y_Size = 20;
    std::int32_t Feathering = 15;  // 0 to 31 head pixels
    BrushType Brush_Type = BrushType::Defined;
    BrushShape Brush_Shape = BrushShape::Circle;

    // Made by New and not yet accepted in the editor. Never stored.
    bool isPlaceholder = false;

    bool operator==(const BrushRecord&) const = default;
};
