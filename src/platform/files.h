// Whole files in and out. A write either replaces the file completely or leaves it as it was.
#pragma once

#include <limits>
#include <optional>

#include <QByteArray>
#include <QString>

#include "platform/durable_write.h"

// For a file whose reader has no limit of its own: memory is its only one.
inline constexpr qint64 kAnySize = std::numeric_limits<qint64>::max();

// Nothing when the path is not a regular file, cannot be read, is larger than `maxBytes` or does not fit in memory.
// Each reader gives the size of the largest file that it could take, so that an absurd one is refused before it is
// read.
std::optional<QByteArray> ReadWholeFile(const QString& path, qint64 maxBytes = kAnySize);

// True once the new file is safely on disk.
[[nodiscard]] bool ReplaceFile(const QString& path, QByteArrayView contents);
// The same for a file that is written as it is made, so that it need not be held whole.
[[nodiscard]] bool ReplaceFile(const QString& path, const ProduceFile& produce);
