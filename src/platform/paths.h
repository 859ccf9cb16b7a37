// Paths as files name them: with either separator, and not always in the case that the disk has.
#pragma once

#include <optional>

#include <QString>

QString WithForwardSlashes(QString path);

// Drops one separator from the end of a folder's path, unless that is all there is to it.
QString WithoutClosingSeparator(QString path);

// Starts with a separator or holds a drive's colon.
bool IsAbsolutePath(const QString& path);

// The last component, without drive or folders. Never "." or "..", so it cannot lead out of a folder.
QString FileNameOf(const QString& path);

// What follows the last dot of the last component, in lower case.
QString ExtensionOf(const QString& path);

// The existing file that `path` names. Each component is tried as it is spelt, then without regard to case.
std::optional<QString> FindFile(const QString& path);
