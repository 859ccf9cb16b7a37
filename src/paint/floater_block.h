// A floater's ten planes as the bytes that go on the clipboard: the width and the height as little-endian 32-bit
// numbers, then the values and then the alphas of the maps in kMapImageOrder, each as it lies in memory.
#pragma once

#include <QByteArray>

#include "paint/floater.h"

// What WriteFloaterBlock makes for planes of that size.
qint64 FloaterBlockBytes(QSize size);
// Empty without memory.
QByteArray WriteFloaterBlock(const FloaterPlanes& planes);

enum class BlockResult { Ok, Damaged, OutOfMemory };

// Bytes after the last plane are ignored.
[[nodiscard]] BlockResult ReadFloaterBlock(QByteArrayView block, FloaterPlanes& planes);
