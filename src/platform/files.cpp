#include "platform/files.h"

#include <cstdio>

#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include "platform/durable_write.h"
#include "platform/memory.h"
#include "platform/system_memory.h"

namespace {

// A link is to stay a link, even one to a file that is not there yet.
QFileInfo FileBehind(const QString& path) {
    const QFileInfo file(path);
    if (!file.isSymLink()) return file;
    return QFileInfo(file.exists() ? file.canonicalFilePath() : file.symLinkTarget());
}

}  // namespace

std::optional<QByteArray> ReadWholeFile(const QString& path, qint64 maxBytes) {
    // A pipe or a device could be read from for ever.
    if (!QFileInfo(path).isFile()) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxBytes || ExceedsAvailableMemory(file.size()))
        return std::nullopt;
    QByteArray contents;
    if (!TryAllocate([&] { contents.resize(file.size()); })) return std::nullopt;
    PreferLargePages(contents.data(), contents.size());
    const qint64 size = file.read(contents.data(), contents.size());
    if (size < 0 || file.error() != QFileDevice::NoError) return std::nullopt;
    contents.truncate(size);
    return contents;
}

// QSaveFile will not do: it puts the new file in place even when its last write or its flush has failed.
bool ReplaceFile(const QString& path, QByteArrayView contents) {
    return ReplaceFile(path, [&](const ByteSink& write) { return write(contents); });
}

bool ReplaceFile(const QString& path, const ProduceFile& produce) {
    const QFileInfo file = FileBehind(path);
    const QByteArray folder = QFile::encodeName(file.absolutePath());
    const QByteArray target = QFile::encodeName(file.filePath());
    const QByteArray temporary = folder + "/.velmaris-" + QUuid::createUuid().toByteArray(QUuid::Id128);
    if (WriteReplacement(temporary, target, produce) && std::rename(temporary, target) == 0) return FlushFolder(folder);
    std::remove(temporary);
    return false;
}
