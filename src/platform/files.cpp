#include "platform/files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/memory.h"

std::optional<QByteArray> ReadWholeFile(const QString& path) {
    // A pipe or a device could be read from for ever.
    if (!QFileInfo(path).isFile()) return std::nullopt;
    QFile file(path);
    QByteArray contents;
    if (!file.open(QIODevice::ReadOnly) || !TryAllocate([&] { contents = file.readAll(); })) return std::nullopt;
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return contents;
}

bool ReplaceFile(const QString& path, QByteArrayView contents) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents.data(), contents.size()) == contents.size() &&
           file.commit();
}
