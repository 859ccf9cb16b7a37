#include "platform/durable_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/memory.h"

namespace {

constexpr mode_t kReadAndWrite = 0666;

// Some file systems have no way to flush a folder, and say so.
bool Flush(int descriptor) {
    return fsync(descriptor) == 0 || errno == EINVAL;
}

// Opens the path, lets `use` work on it, flushes and closes it. On failure errno is that of the first step that failed,
// ENOMEM when `use` ran out of memory.
template <class Use>
bool UseAndFlush(const QByteArray& path, int flags, Use use) {
    const int descriptor = open(path, flags | O_CLOEXEC, kReadAndWrite);
    if (descriptor < 0) return false;
    bool used = false;
    if (!TryAllocate([&] { used = use(descriptor); })) errno = ENOMEM;
    if (used && Flush(descriptor)) return close(descriptor) == 0;
    const int error = errno;
    close(descriptor);
    errno = error;
    return false;
}

bool WriteAll(int descriptor, QByteArrayView contents) {
    while (!contents.empty()) {
        const ssize_t written = write(descriptor, contents.data(), contents.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) contents = contents.sliced(written);
    }
    return true;
}

}  // namespace

bool WriteReplacement(const QByteArray& path, const QByteArray& target, QByteArrayView contents) {
    return WriteReplacement(path, target, [&](const ByteSink& write) { return write(contents); });
}

bool WriteReplacement(const QByteArray& path, const QByteArray& target, const ProduceFile& produce) {
    struct stat old {};
    const bool replacing = stat(target, &old) == 0;
    if (replacing && S_ISDIR(old.st_mode)) {
        errno = EISDIR;
        return false;
    }
    if (replacing && access(target, W_OK) != 0) return false;
    return UseAndFlush(path, O_WRONLY | O_CREAT | O_EXCL, [&](int descriptor) {
        if (replacing) fchmod(descriptor, old.st_mode & kAnyAccess);  // not every file system has permissions
        return produce([&](QByteArrayView piece) { return WriteAll(descriptor, piece); });
    });
}

bool FlushFolder(const QByteArray& path) {
    return UseAndFlush(path, O_RDONLY | O_DIRECTORY, [](int) { return true; });
}
