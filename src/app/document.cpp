/*
 * Keeps the path, file stamps, modified flag and recent files, and emits Changed when what it
 * shows of them may differ. The recent list is held latest first, and is loaded from and saved to
 * numbered entries of the preferences file.
 */
#include "app/document.h"

#include <climits>
#include <utility>

#include <QFileInfo>

#include "library/preferences_file.h"
#include "platform/user_folders.h"

namespace {

constexpr char kRecentSection[] = "Recent File List";

// The keys count from 1, so index 0 is "File1".
QString RecentKey(int index) {
    return QString("File%1").arg(index + 1);
}

}  // namespace

void CVelmarisDoc::SetPath(const QString& path) {
    path_ = path;
    // The stamps belong to the former path, so SetStamps has to follow SetPath, not precede it.
    stamps_.clear();
    SetDocumentFile(path);
    emit Changed();
}

void CVelmarisDoc::SetModified(bool modified) {
    // The exchange yields the old flag, so setting the same value again emits nothing.
    if (std::exchange(modified_, modified) != modified) emit Changed();
}

QString CVelmarisDoc::Title() const {
    return path_.isEmpty() ? "Untitled" : QFileInfo(path_).fileName();
}

void CVelmarisDoc::AddRecentFile(const QString& path) {
    QStringList files = QStringList{path} + recentFiles_;
    // The first of two equal paths stays, so a file used again moves to the front: C added to A,
    // B, C, D gives C, A, B, D.
    files.removeDuplicates();
    recentFiles_ = files.mid(0, kMaxRecentFiles);
    emit Changed();
}

void CVelmarisDoc::RemoveRecentFile(const QString& path) {
    recentFiles_.removeAll(path);
    emit Changed();
}

void CVelmarisDoc::LoadRecentFiles() {
    const Profile profile = ReadProfile(PreferencesPath());
    // Runs from the oldest entry to the latest, because AddRecentFile puts each path in front of
    // those before it.
    for (int index = kMaxRecentFiles - 1; index >= 0; --index) {
        const QString path = profile.ReadString(kRecentSection, RecentKey(index), {}, PATH_MAX);
        if (!path.isEmpty()) AddRecentFile(path);
    }
}

bool CVelmarisDoc::SaveRecentFiles() const {
    return UpdatePreferencesFile([this](Profile& profile) {
        for (int index = 0; index < kMaxRecentFiles; ++index) {
            // Past the end of the list, value() gives an empty string, which overwrites an entry
            // left from a longer list; loading skips it.
            profile.WriteString(kRecentSection, RecentKey(index), recentFiles_.value(index));
        }
    });
}
