// What outlives a run of the program: the preferences file, and the two library files of the start-up directory.
#pragma once

#include <functional>

#include <QString>

#include "platform/profile.h"

// $XDG_CONFIG_HOME/velmaris/velmaris.INI. The tips and the recent files have sections of their own in it.
QString PreferencesPath();

// UpdateProfile for that file; creates its folder when needed.
[[nodiscard]] bool UpdatePreferencesFile(const std::function<void(Profile&)>& change);

// Reads the preferences over their present values, resets the paint state and reads the libraries of the current
// directory. Problems are reported and do not stop it.
void LoadPreferences();

// Writes all three files, unless g_SkipSaveOnExit is set. Reports each one that cannot be written. A library file that
// was there at start-up but could not be read is first kept under another name, which the user is told.
void SavePreferences();
