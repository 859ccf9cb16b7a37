#include "platform/user_folders.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString g_DocumentFolder;
QString g_LastChosenFolder;

}  // namespace

void SetDocumentFile(const QString& path) {
    if (path.isEmpty()) {
        g_DocumentFolder.clear();
        return;
    }
    // A project name.vlm lives in a folder of the same name, next to the user's other files. Starting inside it would
    // put a new project or a picture among the project's own layer files.
    const QFileInfo file(path);
    QDir folder = file.absoluteDir();
    if (folder.dirName().compare(file.fileName(), Qt::CaseInsensitive) == 0) folder.cdUp();
    g_DocumentFolder = folder.absolutePath();
}

void NoteUserFileChosen(const QString& path) {
    g_LastChosenFolder = QFileInfo(path).absolutePath();
}

QString UserFilesFolder() {
    if (!g_DocumentFolder.isEmpty()) return g_DocumentFolder;
    return g_LastChosenFolder.isEmpty() ? QDir::homePath() : g_LastChosenFolder;
}

void ForgetUserFolders() {
    g_DocumentFolder.clear();
    g_LastChosenFolder.clear();
}
