// Where the file dialogs for the user's own scenes, maps and pictures start. Not in the current directory: the program
// runs in its data folder, where a new user would save a first project without noticing.
#pragma once

#include <QString>

// The file that the scene in view came from or was last saved to; empty when there is none.
void SetDocumentFile(const QString& path);

// For ChooseFile: the file was chosen in one of those dialogs.
void NoteUserFileChosen(const QString& path);

// The folder of the document's file, or the one that holds a project's own folder; else, by the same rule, that of the
// file last chosen in one of those dialogs during this run; else the home folder.
QString UserFilesFolder();

// As at start-up.
void ForgetUserFolders();
