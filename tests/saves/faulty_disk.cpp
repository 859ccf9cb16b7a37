/*
 * Stands between the code under test and the kernel. Each replaced call looks for a live
 * FaultyDisk, WatchedReading or NetworkLocks through a file-wide variable that the object's
 * constructor sets and its destructor resets. Writes, flushes and renames ask Admit for leave
 * first, while opens and locks consult the other two. What is let through goes on to the kernel,
 * except a flush, which just reports success.
 */
#include "saves/faulty_disk.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <utility>

namespace {

constexpr std::size_t kLongestWrite = 2048;

FaultyDisk* g_Disk = nullptr;
WatchedReading* g_Reading = nullptr;
bool g_NetworkLocks = false;

// Sanitizers write to pipes of their own.
bool IsFile(int descriptor) {
    struct stat status {};
    return fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

FaultyDisk::FaultyDisk(Fault fault, std::size_t faultyCall) : fault_(fault), faultyCall_(faultyCall) {
    g_Disk = this;
}

FaultyDisk::FaultyDisk(std::size_t heldCall, std::function<void()> hold)
    : fault_(Fault::Hold), faultyCall_(heldCall), hold_(std::move(hold)) {
    g_Disk = this;
}

FaultyDisk::~FaultyDisk() {
    // One disk at a time: an earlier one is not put back, as it is for WatchedReading.
    g_Disk = nullptr;
}

bool FaultyDisk::Admit(char call) {
    const std::size_t number = calls_.size();
    calls_ += call;
    // With faultyCall_ 3, calls 0 to 2 pass and 3 is struck; call 4 passes again only under
    // FailOnce. The default, npos, is never reached, so such a disk merely counts.
    if (number < faultyCall_ || (number > faultyCall_ && fault_ == Fault::FailOnce)) return true;
    if (fault_ == Fault::Hold) {
        hold_();
        return true;
    }
    if (fault_ == Fault::Kill) std::raise(SIGKILL);
    errno = EIO;
    return false;
}

extern "C" ssize_t write(int descriptor, const void* bytes, std::size_t count) {
    if (g_Disk && IsFile(descriptor)) {
        if (!g_Disk->Admit(FaultyDisk::kWrite)) return -1;
        count = std::min(count, kLongestWrite);
    }
    // A plain write here would call this function again.
    return syscall(SYS_write, descriptor, bytes, count);
}

// No test cuts the power, so there is no need to wait for the real disk.
extern "C" int fsync(int) {
    return !g_Disk || g_Disk->Admit(FaultyDisk::kFlush) ? 0 : -1;
}

extern "C" int fdatasync(int descriptor) {
    return fsync(descriptor);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    return !g_Disk || g_Disk->Admit(FaultyDisk::kRename) ? renameat(AT_FDCWD, from, AT_FDCWD, to) : -1;
}

WatchedReading::WatchedReading(std::function<void()> opening, std::function<void()> waiting, bool locks)
    : opening_(std::move(opening)), waiting_(std::move(waiting)), locks_(locks), previous_(g_Reading) {
    g_Reading = this;
}

WatchedReading::~WatchedReading() {
    // Readings nest, so they must end in the reverse of the order they began in.
    g_Reading = previous_;
}

void WatchedReading::Opening() const {
    if (opening_) opening_();
}

void WatchedReading::Waiting() const {
    if (waiting_) waiting_();
}

// The library reads files through this one.
extern "C" int open64(const char* path, int flags, ...) {
    mode_t mode = 0;
    // The mode is passed only with these flags. O_TMPFILE shares a bit with O_DIRECTORY, so all of
    // its bits are compared.
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    if (g_Reading && (flags & O_ACCMODE) == O_RDONLY && (flags & O_DIRECTORY) == 0) g_Reading->Opening();
    return static_cast<int>(syscall(SYS_openat, AT_FDCWD, path, flags, mode));
}

NetworkLocks::NetworkLocks() {
    g_NetworkLocks = true;
}

NetworkLocks::~NetworkLocks() {
    g_NetworkLocks = false;
}

extern "C" int flock(int descriptor, int operation) noexcept {
    if (g_NetworkLocks && (operation & LOCK_EX) != 0 && (fcntl(descriptor, F_GETFL) & O_ACCMODE) == O_RDONLY) {
        errno = EBADF;
        return -1;
    }
    if (g_Reading && !g_Reading->Locks()) {
        errno = ENOLCK;
        return -1;
    }
    const int result = static_cast<int>(syscall(SYS_flock, descriptor, operation));
    if (result != 0 && errno == EWOULDBLOCK && g_Reading) {
        g_Reading->Waiting();
        // The callback may have changed errno, and the caller still has to see that the lock was
        // held.
        errno = EWOULDBLOCK;
    }
    return result;
}
