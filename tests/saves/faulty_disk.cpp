#include "saves/faulty_disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>

namespace {

constexpr std::size_t kLongestWrite = 2048;

FaultyDisk* g_Disk = nullptr;

// Sanitizers write to pipes of their own.
bool IsFile(int descriptor) {
    struct stat status {};
    return fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

FaultyDisk::FaultyDisk(Fault fault, std::size_t faultyCall) : fault_(fault), faultyCall_(faultyCall) {
    g_Disk = this;
}

FaultyDisk::~FaultyDisk() {
    g_Disk = nullptr;
}

bool FaultyDisk::Admit(char call) {
    const std::size_t number = calls_.size();
    calls_ += call;
    if (number < faultyCall_ || (number > faultyCall_ && fault_ == Fault::FailOnce)) return true;
    if (fault_ == Fault::Kill) std::raise(SIGKILL);
    errno = EIO;
    return false;
}

extern "C" ssize_t write(int descriptor, const void* bytes, std::size_t count) {
    if (g_Disk && IsFile(descriptor)) {
        if (!g_Disk->Admit(FaultyDisk::kWrite)) return -1;
        count = std::min(count, kLongestWrite);
    }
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
