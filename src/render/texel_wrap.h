// Cutting a rectangle that reaches beyond a map, which repeats, into pieces that lie inside it.
#pragma once

#include <QRect>
#include <QSize>
#include <QVarLengthArray>

// At most four pieces, which cover each texel of the rectangle once.
QVarLengthArray<QRect, 4> WrapIntoMap(const QRect& texels, QSize map);
