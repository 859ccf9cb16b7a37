#include "formats/project.h"

#include <algorithm>
#include <map>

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

// Why a save failed: nothing but a lack of memory when the path is empty. Nothing is said of a save that the user
// cancelled.
struct SaveFailure {
    QString path;
    QString reason;
    bool cancelled = false;

    static SaveFailure Of(const FileTransaction& transaction) {
        if (transaction.WasCancelled()) return {.cancelled = true};
        if (transaction.RanOutOfMemory()) return {};
        return {transaction.FailedPath(), transaction.FailureReason()};
    }

    void Report() const {
        if (cancelled) return;
        if (path.isEmpty()) {
            ReportOutOfMemory();
        } else {
            TellUser("Error saving " + path + u'\n' + reason);
        }
    }
};

// The project without its images, or the message that refuses it.
std::variant<Project, QString> ReadProjectFile(const QString& path) {
    // A project can be as large as its mesh. What it takes in memory is checked as it is read.
    const std::optional<QByteArray> bytes = ReadWholeFile(CommittedPath(path), kAnySize);
    if (!bytes) return "Error: Unable to open file " + path;
    return DecodeProject(*bytes);
}

// The project's files as they are read: the stamp of each, taken before it is read so that a change while it is read
// counts as one, and where it is read from.
struct FilesRead {
    FileStamps stamps;
    std::map<QString, QString> places;

    void Add(const QStringList& paths) {
        stamps.merge(StampsOf(paths));
        for (const QString& path : paths) places[path] = CommittedPath(path);
    }

    // Without the folder's lock, a save may replace a file as it is read, or move a committed file from where it is
    // about to be read: what was read may be of two saves, or missing.
    bool AreUnchanged() const {
        return ::AreUnchanged(stamps) && std::ranges::all_of(places, [](const auto& place) {
                   return CommittedPath(place.first) == place.second;
               });
    }
};

// The project with its images, or the message that refuses it: empty where the refusal has been told.
std::variant<Project, QString> ReadProjectFiles(const QFileInfo& file, FilesRead& read) {
    read.Add({file.filePath()});
    std::variant<Project, QString> result = ReadProjectFile(file.filePath());
    if (auto* project = std::get_if<Project>(&result)) {
        const QDir folder = file.absoluteDir();
        read.Add(LayerFilePaths(project->scene, folder, project->layerExtension));
        switch (LoadLayerFiles(project->scene, folder, project->layerExtension)) {
        case LayerFilesRead::Read: break;
        case LayerFilesRead::OutOfMemory: return kOutOfMemoryText;
        case LayerFilesRead::MissingPolicy: return QString();
        }
    }
    return result;
}

}  // namespace

std::optional<QString> SaveProject(const QString& path, const QRect& windowRect) {
    return SaveProjectOver(path, windowRect, {}).path;
}

ProjectSave SaveProjectOver(const QString& path, const QRect& windowRect, const FileStamps& expected) {
    if (g_Scene.objectCount == kNoScene) return {};
    const QFileInfo chosen = ProjectFileFor(path);
    const QFileInfo file = RealFile(chosen);
    // The layer files would replace and delete files beside it that are no project's.
    if (file.exists() && !IsProjectFile(CommittedPath(file.filePath()))) {
        TellUser(file.filePath() + " is not a Velmaris project, and has not been replaced.  Choose another name.");
        return {};
    }
    const FloaterSetAside aside;
    ProjectSave save;
    // The lock is let go before the user is told: another window may be waiting to open the project.
    const std::optional<SaveFailure> failure = [&]() -> std::optional<SaveFailure> {
        FileTransaction transaction(file.path(), file.filePath());
        if (transaction.WasCancelled()) return SaveFailure::Of(transaction);
        if (!AreUnchanged(expected)) {
            save.changedOnDisk = true;
            return std::nullopt;
        }
        if (!WriteProject(transaction, file.fileName(), windowRect)) return SaveFailure::Of(transaction);
        DeleteStaleLayerFiles(g_Scene, file.dir());
        save.stamps = ProjectStamps(file.filePath());
        return std::nullopt;
    }();
    if (failure) {
        failure->Report();
        return {};
    }
    if (save.changedOnDisk) return save;
    QDir::setCurrent(file.path());
    save.path = chosen.filePath();
    return save;
}

std::optional<LoadedProject> LoadProject(const QString& path) {
    const QFileInfo file = RealFile(QFileInfo(path));
    FilesRead read;
    std::variant<Project, QString> result;
    bool mayBeMixed = false;
    {
        // Another window's save of the project is waited for, so that all that is read is of one save. The lock is let
        // go before the user is told anything: that window may be waiting to save.
        const HeldMessages held;
        const FolderLock lock(file.path(), FolderLock::Use::Read, file.filePath());
        if (lock.GetState() == FolderLock::State::Cancelled) return std::nullopt;
        lock.ClearAbandonedStaging();
        result = ReadProjectFiles(file, read);
        mayBeMixed = !lock.IsHeld() && !read.AreUnchanged();
    }
    const auto* refusal = std::get_if<QString>(&result);
    if (refusal && !refusal->isEmpty()) TellUser(*refusal);
    if (mayBeMixed) {
        TellUser(
            file.filePath() +
            " was saved while it was read, perhaps by another window, and its folder cannot be locked: parts of "
            "what was read may be of one save and parts of the other.  Open it again to have all of the last one.");
    }
    if (refusal) return std::nullopt;
    auto& project = std::get<Project>(result);
    const QRect windowRect = project.header.windowRect;
    ApplyProject(std::move(project));
    QDir::setCurrent(file.absolutePath());
    return LoadedProject{windowRect, std::move(read.stamps)};
}

FileStamps ProjectStamps(const QString& path) {
    const QFileInfo file = RealFile(QFileInfo(path));
    return StampsOf(QStringList{file.filePath()} + LayerFilePaths(g_Scene, file.absoluteDir()));
}
