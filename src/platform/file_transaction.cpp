#include "platform/file_transaction.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <set>
#include <tuple>
#include <utility>

#include <QFileInfo>

#include "platform/prompts.h"

namespace {

const QString kStagingFolder = ".velmaris-saving";
const QString kCommittedFolder = ".velmaris-saved";
const QString kLockFile = ".velmaris-lock";
constexpr mode_t kAnyFileAccess = 0666;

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

// Said while a reader waits for another process's save, or a transaction for other readers or another save.
QString WaitText(FolderLock::Use use, const QString& name) {
    const QString holder = "Another program is reading or saving " + name + ", perhaps another window of Velmaris.\n\n";
    return holder + (use == FolderLock::Use::Read
                         ? "Velmaris opens it as soon as that is done.  Cancel, and it is not opened."
                         : "Velmaris saves the painting as soon as that is done.  Cancel, and nothing is saved: the "
                           "painting stays as it is.");
}

void RemoveStaging(const QDir& folder) {
    if (const QString staging = folder.filePath(kStagingFolder); IsRealFolder(staging)) {
        QDir(staging).removeRecursively();
    }
}

}  // namespace

FolderLock::FolderLock(const QString& folder, Use use, const QString& name) : folder_(QDir(folder).absolutePath()) {
    folderDescriptor_ = open(NativePath(folder_, {}), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat status {};
    if (folderDescriptor_ < 0 || fstat(folderDescriptor_, &status) != 0) return;
    id_ = {status.st_dev, status.st_ino};
    if (HeldFolders().contains(id_)) {
        errno = EWOULDBLOCK;
        return;
    }

    const QByteArray path = NativePath(folder_, kLockFile);
    // Not blocking: the lock file may be a pipe.
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    fileDescriptor_ = open(path, O_RDWR | O_CREAT | kFlags, kAnyFileAccess);
    const int writeError = fileDescriptor_ < 0 ? errno : 0;
    // Another user's lock file may open only for reading; a folder that this process cannot write may have none.
    if (fileDescriptor_ < 0) fileDescriptor_ = open(path, O_RDONLY | kFlags);
    if (fileDescriptor_ < 0 && use == Use::Transaction) {
        errno = writeError;
        return;
    }
    state_ = Lock(use, name.isEmpty() ? folder_.path() : name, writeError == 0);
    if (state_ == State::Held) HeldFolders().insert(id_);
    if (state_ == State::Failed) errno = writeError;
}

FolderLock::~FolderLock() {
    if (state_ == State::Held) HeldFolders().erase(id_);
    if (fileDescriptor_ >= 0) close(fileDescriptor_);
    if (folderDescriptor_ >= 0) close(folderDescriptor_);
}

// The folder's own lock first, as every process takes them. It keeps out processes that know no lock file, and is all
// that a program such as flock takes; but a file system that locks over the network refuses a folder's exclusive lock.
FolderLock::State FolderLock::Lock(Use use, const QString& name, bool openForWriting) {
    const int operation = (use == Use::Read ? LOCK_SH : LOCK_EX) | LOCK_NB;
    bool folderAnswered = false;
    int fileError = 0;
    // Whether the tries have an answer: the lock, or that there is none to be had.
    const auto answered = [&] {
        const auto tryLock = [&](int descriptor) {
            const int error = flock(descriptor, operation) == 0 ? 0 : errno;
            return std::pair(error != EWOULDBLOCK && error != EINTR, error);
        };
        if (!folderAnswered) folderAnswered = tryLock(folderDescriptor_).first;
        if (!folderAnswered || fileDescriptor_ < 0) return folderAnswered;
        bool fileAnswered = false;
        std::tie(fileAnswered, fileError) = tryLock(fileDescriptor_);
        return fileAnswered;
    };
    if (!answered() && !AwaitOtherProgram(WaitText(use, name), answered)) return State::Cancelled;
    if (fileDescriptor_ < 0) return State::WithoutLocks;
    if (fileError == 0) return State::Held;
    // A file system that locks over the network gives readers their shared locks, and refuses an exclusive one on a
    // file open only for reading: the transaction cannot keep those readers out.
    if (use == Use::Transaction && !openForWriting) {
        const int shared = flock(fileDescriptor_, LOCK_SH | LOCK_NB) == 0 ? 0 : errno;
        if (shared == 0 || shared == EWOULDBLOCK) return State::Failed;
    }
    // A file system without locks says so in one of several ways.
    return State::WithoutLocks;
}

void FolderLock::ClearAbandonedStaging() const {
    if (IsHeld()) RemoveStaging(folder_);
}

FileTransaction::FileTransaction(const QString& folder, const QString& name) : folder_(QDir(folder).absolutePath()) {
    staging_ = Begin(name);
}

FileTransaction::~FileTransaction() {
    if (staging_) QDir(folder_.filePath(kStagingFolder)).removeRecursively();
    // A folder that it made, and into which nothing was committed, holds only the lock file.
    if (createdFolder_ && !committed_) {
        unlink(NativePath(folder_, kLockFile));
        rmdir(NativePath(folder_, {}));
    }
}

bool FileTransaction::Begin(const QString& name) {
    if (!folder_.exists()) {
        createdFolder_ = mkdir(NativePath(folder_, {}), kAnyAccess) == 0;
        if (!createdFolder_ || !FlushFolder(NativePath(folder_, ".."))) return Fail();
    }
    switch (lock_.emplace(folder_.path(), FolderLock::Use::Transaction, name).GetState()) {
    case FolderLock::State::Held:
    case FolderLock::State::WithoutLocks: break;
    case FolderLock::State::Cancelled: errno = ECANCELED; return Fail();
    case FolderLock::State::Failed: return Fail(kLockFile);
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
    committed_ = true;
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
