// What outlives a run of the program: the preferences file, and the two library files of the start-up directory.
#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "library/library_table.h"
#include "platform/file_stamp.h"
#include "platform/profile.h"

// $XDG_CONFIG_HOME/velmaris/velmaris.INI. The tips and the recent files have sections of their own in it.
QString PreferencesPath();

// UpdateProfile for that file; creates its folder when needed.
[[nodiscard]] bool UpdatePreferencesFile(const std::function<void(Profile&)>& change);

// Reads the preferences over their present values, resets the paint state and reads the libraries of the current
// directory. Problems are reported and do not stop it.
void LoadPreferences();

// Writes all three files, unless g_SkipSaveOnExit is set. Reports each one that cannot be written. A library file that
// was there at start-up but could not be read, or that has changed on disk since this run read or wrote it, is first
// kept under another name, which the user is told.
void SavePreferences();

// Save Brush File and Save Paint File: WriteLibrary, except that the table's library of start-up is written as the exit
// save writes it, and a file that it would lose is kept first.
template <class Record>
[[nodiscard]] bool SaveLibraryFile(const LibraryTable<Record>& table, const QString& path);

// Load Brush File and Load Paint File have read the table from `path`, which `stamp`, taken before the read, describes.
// When that is the table's library of start-up, the table now holds what the file holds, and the exit save need not
// keep the file.
template <class Record>
void NoteLibraryFileRead(const QString& path, const std::optional<FileStamp>& stamp);
