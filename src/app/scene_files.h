// Opening models and projects, and saving projects, with the document following along.
#pragma once

#include <QString>

class CVelmarisView;

// For the command line, a drop and Reload. The extension chooses the reader.
void OpenSceneFile(CVelmarisView& view, const QString& path);
// A file that has gone leaves the list, and the scene stays as it is.
void OpenRecentFile(CVelmarisView& view, const QString& path);

void OnFileOpen(CVelmarisView& view);
// Runs Save As unless the document is a project.
void OnFileSave(CVelmarisView& view);
void OnFileSaveAs(CVelmarisView& view);
