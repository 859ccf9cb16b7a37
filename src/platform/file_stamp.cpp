#include "platform/file_stamp.h"

#include <sys/stat.h>

#include <algorithm>

#include <QFile>

std::optional<FileStamp> StampOf(const QString& path) {
    struct stat file {};
    if (stat(QFile::encodeName(path), &file) != 0) return std::nullopt;
    return FileStamp{file.st_dev, file.st_ino, file.st_size, file.st_mtim.tv_sec, file.st_mtim.tv_nsec};
}

FileStamps StampsOf(const QStringList& paths) {
    FileStamps stamps;
    for (const QString& path : paths) stamps[path] = StampOf(path);
    return stamps;
}

bool AreUnchanged(const FileStamps& stamps) {
    return std::ranges::all_of(stamps, [](const auto& entry) { return StampOf(entry.first) == entry.second; });
}
