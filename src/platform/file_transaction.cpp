#include "platform/file_transaction.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include <QFileInfo>

namespace {

const QString kStagingFolder = ".velmaris-saving";
const QString kCommittedFolder = ".velmaris-saved";

constexpr mode_t kAnyAccess = 0777;
constexpr mode_t kReadAndWrite = 0666;

QByteArray NativePath(const QDir& folder, const QString& name) {
    return QFile::encodeName(folder.filePath(name));
}

// A link in the place of one of our folders could lead anywhere.
bool IsRealFolder(const QString& path) {
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
}

// Some file systems have no way to flush a folder, and say so.
bool Flush(int descriptor) {
    return fsync(descriptor) == 0 || errno == EINVAL;
}

// Opens the path, lets `use` work on it, flushes and closes it. On failure errno is that of the first step that failed.
template <class Use>
bool UseAndFlush(const QByteArray& path, int flags, Use use) {
    const int descriptor = open(path, flags | O_CLOEXEC, kReadAndWrite);
    if (descriptor < 0) return false;
    if (use(descriptor) && Flush(descriptor)) return close(descriptor) == 0;
    const int error = errno;
    close(descriptor);
    errno = error;
    return false;
}

bool FlushFolder(const QByteArray& path) {
    return UseAndFlush(path, O_RDONLY | O_DIRECTORY, [](int) { return true; });
}

bool WriteAll(int descriptor, QByteArrayView contents) {
    while (!contents.empty()) {
        const ssize_t written = write(descriptor, contents.data(), contents.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) contents = contents.sliced(written);
    }
    return true;
}

// Writes the file that is to take the place of `target`, with its permissions. What would stop the renaming, and a
// file that the user has protected, are found out now, while the transaction can still be given up.
bool WriteReplacement(const QByteArray& path, const QByteArray& target, QByteArrayView contents) {
    struct stat old {};
    const bool replacing = stat(target, &old) == 0;
    if (replacing && S_ISDIR(old.st_mode)) {
        errno = EISDIR;
        return false;
    }
    if (replacing && access(target, W_OK) != 0) return false;
    return UseAndFlush(path, O_WRONLY | O_CREAT | O_EXCL, [&](int descriptor) {
        if (replacing) fchmod(descriptor, old.st_mode & kAnyAccess);  // not every file system has permissions
        return WriteAll(descriptor, contents);
    });
}

}  // namespace

FileTransaction::FileTransaction(const QString& folder) : folder_(QDir(folder).absolutePath()) {
    staging_ = Begin();
}

FileTransaction::~FileTransaction() {
    if (staging_) QDir(folder_.filePath(kStagingFolder)).removeRecursively();
    if (createdFolder_) rmdir(NativePath(folder_, {}));  // succeeds only if nothing was committed
    if (descriptor_ >= 0) close(descriptor_);
}

bool FileTransaction::Begin() {
    if (!folder_.exists()) {
        createdFolder_ = mkdir(NativePath(folder_, {}), kAnyAccess) == 0;
        if (!createdFolder_ || !FlushFolder(NativePath(folder_, ".."))) return Fail();
    }
    descriptor_ = open(NativePath(folder_, {}), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) return Fail();
    // Where the file system has no locks, go on without.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return Fail();

    if (const QString committed = folder_.filePath(kCommittedFolder); IsRealFolder(committed)) {
        if (!MoveCommittedFiles(QDir(committed).entryList(QDir::Files | QDir::Hidden))) return false;
    }
    if (const QString staging = folder_.filePath(kStagingFolder); IsRealFolder(staging)) {
        QDir(staging).removeRecursively();
    }
    return mkdir(NativePath(folder_, kStagingFolder), kAnyAccess) == 0 || Fail();
}

bool FileTransaction::Add(const QString& name, QByteArrayView contents) {
    if (!failureReason_.isEmpty()) return false;
    names_ << name;
    return WriteReplacement(NativePath(folder_, kStagingFolder + u'/' + name), NativePath(folder_, name), contents) ||
           Fail(name);
}

bool FileTransaction::Commit() {
    if (!failureReason_.isEmpty()) return false;
    const QByteArray staging = NativePath(folder_, kStagingFolder);
    if (!FlushFolder(staging) || std::rename(staging, NativePath(folder_, kCommittedFolder)) != 0) return Fail();
    staging_ = false;
    return (Flush(descriptor_) || Fail()) && MoveCommittedFiles(names_);
}

bool FileTransaction::MoveCommittedFiles(const QStringList& names) {
    for (const QString& name : names) {
        const QByteArray source = NativePath(folder_, kCommittedFolder + u'/' + name);
        if (std::rename(source, NativePath(folder_, name)) != 0) return Fail(name);
    }
    if (!Flush(descriptor_)) return Fail();
    rmdir(NativePath(folder_, kCommittedFolder));  // an empty one does no harm
    return true;
}

bool FileTransaction::Fail(const QString& name) {
    failureReason_ = qt_error_string(errno);
    failedPath_ = folder_.filePath(name);
    return false;
}

QString CommittedPath(const QString& path) {
    const QFileInfo file(path);
    const QString committed = file.dir().filePath(kCommittedFolder);
    const QString unmoved = committed + u'/' + file.fileName();
    return IsRealFolder(committed) && QFileInfo(unmoved).isFile() ? unmoved : path;
}
