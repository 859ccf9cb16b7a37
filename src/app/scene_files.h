// Opening models and projects, and saving projects, with the document following along.
#pragma once

#include <QString>

class CVelmarisView;

// Every way of opening a file, and closing the main window, first has this say whether the scene in view may be
// thrown away. When it holds unsaved painting, the user is asked whether to save it. False means that it must stay:
// the user cancelled, or chose to save and that save was cancelled or failed.
[[nodiscard]] bool MayDiscardScene(CVelmarisView& view);

// For the command line and a drop. The extension chooses the reader.
void OpenSceneFile(CVelmarisView& view, const QString& path);
// The document's file, as it is now on disk: after a save that the question led to, the file just saved.
void ReloadSceneFile(CVelmarisView& view);
// A file that has gone leaves the list, and the scene stays as it is.
void OpenRecentFile(CVelmarisView& view, const QString& path);

void OnFileOpen(CVelmarisView& view);
// Both return whether the scene was saved. Save runs Save As unless the document is a project.
bool OnFileSave(CVelmarisView& view);
bool OnFileSaveAs(CVelmarisView& view);
