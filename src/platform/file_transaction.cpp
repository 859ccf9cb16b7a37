#include "platform/file_transaction.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <set>

#include <QFileInfo>

#include "platform/prompts.h"

namespace {

const QString kStagingFolder = ".velmaris-saving";
const QString kCommittedFolder = ".velmaris-saved";

QByteArray NativePath(const QDir& folder, const QString& name) {
    return QFile::encodeName(folder.filePath(name));
}

// A link in the place of one of our folders could lead anywhere.
bool IsRealFolder(const QString& path) {
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
}

// The folders that this process holds, by device and inode: a second hold on one would wait for the first. A process
// made by fork has none of its own yet.
std::set<std::pair<dev_t, ino_t>>& HeldFolders() {
    static pid_t holder = getpid();
    static std::set<std::pair<dev_t, ino_t>> folders;
    if (holder != getpid()) {
        holder = getpid();
        folders.clear();
    }
    return folders;
}

// Waits for the lock, which lasts as long as the descriptor is open.
FolderLock::State Lock(int descriptor, FolderLock::Use use) {
    const int operation = use == FolderLock::Use::Read ? LOCK_SH : LOCK_EX;
    // A file system without locks says so in one of several ways.
    if (flock(descriptor, operation | LOCK_NB) == 0) return FolderLock::State::Held;
    if (errno != EWOULDBLOCK) return FolderLock::State::WithoutLocks;
    int result = 0;
    AwaitOtherProgram([&] {
        do {
            result = flock(descriptor, operation);
        } while (result != 0 && errno == EINTR);
    });
    return result == 0 ? FolderLock::State::Held : FolderLock::State::WithoutLocks;
}

void RemoveStaging(const QDir& folder) {
    if (const QString staging = folder.filePath(kStagingFolder); IsRealFolder(staging)) {
        QDir(staging).removeRecursively();
    }
}

}  // namespace

FolderLock::FolderLock(const QString& folder, Use use) : folder_(QDir(folder).absolutePath()) {
    descriptor_ = open(NativePath(folder_, {}), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat status {};
    if (descriptor_ < 0 || fstat(descriptor_, &status) != 0) return;
    id_ = {status.st_dev, status.st_ino};
    if (HeldFolders().contains(id_)) {
        errno = EWOULDBLOCK;
        return;
    }
    state_ = Lock(descriptor_, use);
    if (state_ == State::Held) HeldFolders().insert(id_);
}

FolderLock::~FolderLock() {
    if (state_ == State::Held) HeldFolders().erase(id_);
    if (descriptor_ >= 0) close(descriptor_);
}

void FolderLock::ClearAbandonedStaging() const {
    if (IsHeld()) RemoveStaging(folder_);
}

FileTransaction::FileTransaction(const QString& folder) : folder_(QDir(folder).absolutePath()) {
    staging_ = Begin();
}

FileTransaction::~FileTransaction() {
    if (staging_) QDir(folder_.filePath(kStagingFolder)).removeRecursively();
    if (createdFolder_) rmdir(NativePath(folder_, {}));  // succeeds only if nothing was committed
}

bool FileTransaction::Begin() {
    if (!folder_.exists()) {
        createdFolder_ = mkdir(NativePath(folder_, {}), kAnyAccess) == 0;
        if (!createdFolder_ || !FlushFolder(NativePath(folder_, ".."))) return Fail();
    }
    if (lock_.emplace(folder_.path(), FolderLock::Use::Transaction).GetState() == FolderLock::State::Failed) {
        return Fail();
    }

    if (const QString committed = folder_.filePath(kCommittedFolder); IsRealFolder(committed)) {
        if (!MoveCommittedFiles(QDir(committed).entryList(QDir::Files | QDir::Hidden))) return false;
    }
    RemoveStaging(folder_);
    return mkdir(NativePath(folder_, kStagingFolder), kAnyAccess) == 0 || Fail();
}

bool FileTransaction::Add(const QString& name, QByteArrayView contents) {
    return Add(name, [&](const ByteSink& write) { return write(contents); });
}

bool FileTransaction::Add(const QString& name, const ProduceFile& produce) {
    if (!failureReason_.isEmpty()) return false;
    names_ << name;
    return WriteReplacement(NativePath(folder_, kStagingFolder + u'/' + name), NativePath(folder_, name), produce) ||
           Fail(name);
}

bool FileTransaction::Commit() {
    if (!failureReason_.isEmpty()) return false;
    const QByteArray staging = NativePath(folder_, kStagingFolder);
    if (!FlushFolder(staging) || std::rename(staging, NativePath(folder_, kCommittedFolder)) != 0) return Fail();
    staging_ = false;
    return (FlushFolder(NativePath(folder_, {})) || Fail()) && MoveCommittedFiles(names_);
}

bool FileTransaction::MoveCommittedFiles(const QStringList& names) {
    for (const QString& name : names) {
        const QByteArray source = NativePath(folder_, kCommittedFolder + u'/' + name);
        if (std::rename(source, NativePath(folder_, name)) != 0) return Fail(name);
    }
    if (!FlushFolder(NativePath(folder_, {}))) return Fail();
    rmdir(NativePath(folder_, kCommittedFolder));  // an empty one does no harm
    return true;
}

bool FileTransaction::Fail(const QString& name) {
    failedError_ = errno;
    failureReason_ = qt_error_string(failedError_);
    failedPath_ = folder_.filePath(name);
    return false;
}

QString CommittedPath(const QString& path) {
    const QFileInfo file(path);
    const QString committed = file.dir().filePath(kCommittedFolder);
    const QString unmoved = committed + u'/' + file.fileName();
    return IsRealFolder(committed) && QFileInfo(unmoved).isFile() ? unmoved : path;
}
