/*
 * Stamps files with what stat tells of them, going through CommittedPath for sets of files, and
 * later stamps them afresh to compare.
 */
#include "platform/file_stamp.h"

#include <sys/stat.h>

#include <algorithm>

#include <QFile>

#include "platform/file_transaction.h"

namespace {

std::optional<FileStamp> StampOfRead(const QString& path) {
    return StampOf(CommittedPath(path));
}

}  // namespace

std::optional<FileStamp> StampOf(const QString& path) {
    struct stat file {};
    // Any failure of stat gives no stamp, not only a missing file.
    if (stat(QFile::encodeName(path), &file) != 0) return std::nullopt;
    return FileStamp{file.st_dev, file.st_ino, file.st_size, file.st_mtim.tv_sec, file.st_mtim.tv_nsec};
}

FileStamps StampsOf(const QStringList& paths) {
    FileStamps stamps;
    for (const QString& path : paths) stamps[path] = StampOfRead(path);
    return stamps;
}

bool AreUnchanged(const FileStamps& stamps) {
    // A path without a stamp both times counts as unchanged, and so does an empty map.
    return std::ranges::all_of(stamps, [](const auto& entry) { return StampOfRead(entry.first) == entry.second; });
}
