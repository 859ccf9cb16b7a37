#include "platform/user_folders.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString g_DocumentFolder;
QString g_LastChosenFolder;

// A project name.vlm lives in a folder of the same name, next to the user's other files. Starting inside it would
// put a new project or a picture among the project's own layer files.
QString FolderToStartFor(const QString& path) {
    const QFileInfo file(path);
    QDir folder = file.absoluteDir();
    if (folder.dirName().compare(file.fileName(), Qt::CaseInsensitive) == 0) folder.cdUp();
    return folder.absolutePath();
}

}  // namespace

void SetDocumentFile(const QString& path) {
    g_DocumentFolder = path.isEmpty() ? QString() : FolderToStartFor(path);
}

void NoteUserFileChosen(const QString& path) {
    g_LastChosenFolder = FolderToStartFor(path);
}

QString UserFilesFolder() {
    if (!g_DocumentFolder.isEmpty()) return g_DocumentFolder;
    return g_LastChosenFolder.isEmpty() ? QDir::homePath() : g_LastChosenFolder;
}

void ForgetUserFolders() {
    g_DocumentFolder.clear();
    g_LastChosenFolder.clear();
}
