#include "formats/project.h"

#include <QDir>
#include <QFileInfo>

#include "formats/project/layer_files.h"
#include "formats/project/project_file.h"
#include "paint/floater_preview.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "platform/prompts.h"

namespace {

// Any path but that of an existing file names the project's folder, in which the file has the same name.
QFileInfo ProjectFileFor(const QString& path) {
    const QFileInfo given(QDir(path).absolutePath());
    return given.isFile() ? given : QFileInfo(QDir(given.filePath()), given.fileName());
}

// Where the file is, once it exists.
QFileInfo RealFile(const QFileInfo& file) {
    return file.exists() ? QFileInfo(file.canonicalFilePath()) : file;
}

// The project file is made first: it is held whole while the layer files are written, each as it is encoded.
bool WriteProject(FileTransaction& transaction, const QString& fileName, const QRect& windowRect) {
    QByteArray contents;
    return TryAllocate([&] { contents = EncodeProject(windowRect); }) && AddLayerFiles(g_Scene, transaction) &&
           transaction.Add(fileName, contents) && transaction.Commit();
}

// The project without its images, or the message that refuses it.
std::variant<Project, QString> ReadProjectFile(const QString& path) {
    // A project can be as large as its mesh. What it takes in memory is checked as it is read.
    const std::optional<QByteArray> bytes = ReadWholeFile(CommittedPath(path), kAnySize);
    if (!bytes) return "Error: Unable to open file " + path;
    return DecodeProject(*bytes);
}

}  // namespace

std::optional<QString> SaveProject(const QString& path, const QRect& windowRect) {
    if (g_Scene.objectCount == kNoScene) return std::nullopt;
    const QFileInfo chosen = ProjectFileFor(path);
    const QFileInfo file = RealFile(chosen);
    // The layer files would replace and delete files beside it that are no project's.
    if (file.exists() && !IsProjectFile(CommittedPath(file.filePath()))) {
        TellUser(file.filePath() + " is not a Velmaris project, and has not been replaced.  Choose another name.");
        return std::nullopt;
    }
    const FloaterSetAside aside;
    FileTransaction transaction(file.path());
    if (!WriteProject(transaction, file.fileName(), windowRect)) {
        if (transaction.FailedPath().isEmpty()) {
            ReportOutOfMemory();
        } else {
            TellUser("Error saving " + transaction.FailedPath() + u'\n' + transaction.FailureReason());
        }
        return std::nullopt;
    }
    DeleteStaleLayerFiles(g_Scene, file.dir());
    QDir::setCurrent(file.path());
    return chosen.filePath();
}

std::optional<LoadedProject> LoadProject(const QString& path) {
    const QFileInfo file = RealFile(QFileInfo(path));
    ClearAbandonedStaging(file.path());
    // Each taken first: a change while the file is read must count as one.
    FileStamps stamps = StampsOf({file.filePath()});
    std::variant<Project, QString> result = ReadProjectFile(file.filePath());
    if (const auto* refusal = std::get_if<QString>(&result)) {
        TellUser(*refusal);
        return std::nullopt;
    }
    auto& project = std::get<Project>(result);
    const QDir folder = file.absoluteDir();
    stamps.merge(StampsOf(LayerFilePaths(project.scene, folder, project.layerExtension)));
    if (!LoadLayerFiles(project.scene, folder, project.layerExtension)) {
        ReportOutOfMemory();
        return std::nullopt;
    }
    const QRect windowRect = project.header.windowRect;
    ApplyProject(std::move(project));
    QDir::setCurrent(folder.path());
    return LoadedProject{windowRect, std::move(stamps)};
}

FileStamps ProjectStamps(const QString& path) {
    const QFileInfo file = RealFile(QFileInfo(path));
    return StampsOf(QStringList{file.filePath()} + LayerFilePaths(g_Scene, file.absoluteDir()));
}
