#include "platform/user_folders.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString g_DocumentFolder;
QString g_LastChosenFolder;

}  // namespace

void SetDocumentFile(const QString& path) {
    g_DocumentFolder = path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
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
