/*
 * Splits and classifies paths as text, and goes to the disk only in FindFile, which walks down
 * from the root or the current folder and lets FindEntry match one component at a time.
 */
#include "platform/paths.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>

namespace {

std::optional<QString> FindEntry(const QDir& folder, const QString& name) {
    if (folder.exists(name)) return folder.filePath(name);
    // Sorting by name makes the choice repeatable when two entries differ only in case.
    for (const QString& entry : folder.entryList(QDir::AllEntries | QDir::Hidden, QDir::Name)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return folder.filePath(entry);
    }
    return std::nullopt;
}

}  // namespace

QString WithForwardSlashes(QString path) {
    return path.replace(u'\\', u'/');
}

QString WithoutClosingSeparator(QString path) {
    if (path.size() > 1 && WithForwardSlashes(path).endsWith(u'/')) path.chop(1);
    return path;
}

bool IsAbsolutePath(const QString& path) {
    return path.startsWith(u'/') || path.startsWith(u'\\') || path.contains(u':');
}

QString FileNameOf(const QString& path) {
    // Without a separator all three indices are -1, so the slice starts at 0 and keeps everything;
    // "C:a.pcx" gives "a.pcx".
    const QString name =
        path.sliced(std::max({path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'), path.lastIndexOf(u':')}) + 1);
    return name == u"." || name == u".." ? QString() : name;
}

QString ExtensionOf(const QString& path) {
    return QFileInfo(FileNameOf(path)).suffix().toLower();
}

std::optional<QString> FindFile(const QString& path) {
    if (QFileInfo(path).isFile()) return path;

    const QString wanted = WithForwardSlashes(path);
    std::optional<QString> found = wanted.startsWith(u'/') ? QDir::rootPath() : QDir::currentPath();
    for (const QString& component : wanted.split(u'/', Qt::SkipEmptyParts)) {
        found = FindEntry(QDir(*found), component);
        if (!found) return std::nullopt;
    }
    // The walk can end at a folder, which is no match.
    return QFileInfo(*found).isFile() ? found : std::nullopt;
}
