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
    if (!file.open(QIODevice::ReadOnly) || !TryAllocate([&] { contents.resize(file.size()); })) return std::nullopt;
    PreferLargePages(contents.data(), contents.size());
    const qint64 size = file.read(contents.data(), contents.size());
    if (size < 0 || file.error() != QFileDevice::NoError) return std::nullopt;
    contents.truncate(size);
    return contents;
}

bool ReplaceFile(const QString& path, QByteArrayView contents) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents.data(), contents.size()) == contents.size() &&
           file.commit();
}
