// The small pictures that stand for brushes and paints in lists.
#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>

#include "library/brush_record.h"
#include "library/paint_record.h"

inline constexpr QSize kBrushIconSize(16, 16);
inline constexpr QSize kPaintIconSize(30, 17);

// The head at its own size, coverage as grey level.
QImage BrushHeadImage(const BrushHeadBytes& head);

// A brush's head.
QIcon LibraryIcon(const BrushRecord& brush, QSize size = kBrushIconSize);
// A mark for each map that a paint changes, and one for a bitmap paint.
QIcon LibraryIcon(const PaintRecord& paint);
