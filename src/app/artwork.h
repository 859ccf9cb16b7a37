// The icons, cursors and pictures of resources/, drawn sharp at the screen's scale.
#pragma once

#include <cstdint>

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>

#include "scene/map_type.h"

inline constexpr QSize kToolbarIconSize(20, 20);

// resources/icons/<name>.svg
QIcon Icon(const QString& name);
QIcon MapIcon(MapType type);

// resources/pictures/<name>.svg, at its own size.
QPixmap Picture(const QString& name);

// Projects store these numbers.
enum CursorId : std::int32_t {
    kCrosshairCursor = 132,
    kLargeCrosshairCursor = 157,
    kBrushCursor = 158,
    kRollCursor = 160,
    kZoomDynamicCursor = 161,
    kRotateCursor = 162,
    kPanCursor = 163,
    kEraserCursor = 166,
    kZoomWindowCursor = 167,
    kSamplerCursor = 181,
    kFillCursor = 247,
    kCloneSourceCursor = 271,
    kLineCursor = 272,
    kTextCursor = 273,
    kSelectionCursor = 274,
};

// The arrow for any other number.
QCursor Cursor(std::int32_t id);
