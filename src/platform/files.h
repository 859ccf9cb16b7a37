// Whole files in and out. A write either replaces the file completely or leaves it as it was.
#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

// Nothing when the path is not a regular file, cannot be read or does not fit in memory.
std::optional<QByteArray> ReadWholeFile(const QString& path);

// True once the new file is safely on disk.
[[nodiscard]] bool ReplaceFile(const QString& path, QByteArrayView contents);
