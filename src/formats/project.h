// Saving and loading a project: the scene with its layers, the view, the preferences, the brushes and the paints.
// docs/file-formats.md gives the layout. Both functions report their own failures, and on success make the project's
// folder the current directory. A project reached through a symbolic link is read and written where its file is, among
// its layer files, and the link stays a link.
#pragma once

#include <optional>

#include <QRect>
#include <QString>

#include "platform/file_stamp.h"

// Returns the path of the project file, by way of the link if there is one: a new project is put into a folder that
// bears the file's name. Until every file is safely on disk, a project that was there before stays as it is. A file of
// the name that is not a project is not replaced.
[[nodiscard]] std::optional<QString> SaveProject(const QString& path, const QRect& windowRect);

struct ProjectSave {
    std::optional<QString> path;  // as SaveProject returns it; nothing when the save failed or was refused
    FileStamps stamps;            // of the files as they were written
    bool changedOnDisk = false;   // refused, and nothing written: the files no longer had the stamps that were given
};

// SaveProject for a window whose project another window may save too. Under the folder's lock, which every other
// window's save and open must wait for, the files must still have the stamps that the window holds (none to check when
// it has none), and the stamps of the files that the save writes are taken: so no save of another window can come
// between the window's check and its save, or between its save and its stamps, and be lost unasked.
[[nodiscard]] ProjectSave SaveProjectOver(const QString& path, const QRect& windowRect, const FileStamps& expected);

struct LoadedProject {
    QRect windowRect;   // as saved with the project: may be empty or lie on no screen
    FileStamps stamps;  // of the project file and its layer files, each taken before it was read
};

// Replaces g_Scene's contents and view, the preferences and the paint state. A file that is refused changes nothing.
[[nodiscard]] std::optional<LoadedProject> LoadProject(const QString& path);

// Of the project file at the path and of the layer files that g_Scene has beside it, as they are now.
FileStamps ProjectStamps(const QString& path);
