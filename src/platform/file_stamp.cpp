#include "platform/file_stamp.h"

#include <sys/stat.h>

#include <QFile>

std::optional<FileStamp> StampOf(const QString& path) {
    struct stat file {};
    if (stat(QFile::encodeName(path), &file) != 0) return std::nullopt;
    return FileStamp{file.st_dev, file.st_ino, file.st_size, file.st_mtim.tv_sec, file.st_mtim.tv_nsec};
}
