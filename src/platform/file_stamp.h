// Tells whether a file is still the one that was read or written: whether anything has changed it since, or put
// another file in its place.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include <QString>
#include <QStringList>

struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;  // a file put in its place has another
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;

    bool operator==(const FileStamp&) const = default;
};

// Of the file that a link leads to. Nothing when there is no such file.
std::optional<FileStamp> StampOf(const QString& path);

// Files that were read or written together, such as a project and its layer files, by path. One that was not there has
// no stamp, so that a file put there since counts as a change too. The stamp of a path is that of the file that is read
// for it: while a transaction's files are committed and not yet all moved to their places, the committed one (see
// CommittedPath). A move keeps a file's stamp, so that file still has it once the folder's next transaction has moved
// it to the path.
using FileStamps = std::map<QString, std::optional<FileStamp>>;

FileStamps StampsOf(const QStringList& paths);

// Whether every file that would be read is as its stamp says.
bool AreUnchanged(const FileStamps& stamps);
