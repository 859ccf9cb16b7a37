// Saving and loading a project: the scene with its layers, the view, the preferences, the brushes and the paints.
// docs/file-formats.md gives the layout. Both functions report their own failures, and on success make the project's
// folder the current directory.
#pragma once

#include <optional>

#include <QRect>
#include <QString>

// Returns the path of the project file: a new project is put into a folder that bears the file's name. Until every
// file is safely on disk, a project that was there before stays as it is. A file of the name that is not a project is
// not replaced.
[[nodiscard]] std::optional<QString> SaveProject(const QString& path, const QRect& windowRect);

// Replaces g_Scene's contents and view, the preferences and the paint state, and returns the window rectangle that was
// saved with them, which may be empty or lie on no screen. A file that is refused changes nothing.
[[nodiscard]] std::optional<QRect> LoadProject(const QString& path);
