#include "platform/shared_block.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <limits>
#include <utility>

#include <QFile>

#include "platform/memory.h"
#include "platform/system_memory.h"

namespace {

// Pointers in a block have 32 bits.
constexpr qint64 kMaxBlockSize = std::numeric_limits<std::uint32_t>::max();

class OpenBlock {
public:
    // Without waiting, in case the name is a pipe's.
    explicit OpenBlock(const char* name) : descriptor(shm_open(name, O_RDONLY | O_NONBLOCK, 0)) {
        if (descriptor >= 0) fstat(descriptor, &status);
    }
    ~OpenBlock() {
        if (descriptor >= 0) close(descriptor);
    }
    Q_DISABLE_COPY_MOVE(OpenBlock)

    bool IsOurs() const { return S_ISREG(status.st_mode) && status.st_uid == geteuid(); }

    const int descriptor;
    struct stat status {};
};

// The system grants a write lease only on a file that nobody else has open or mapped.
bool IsAbandoned(const char* name) {
    const OpenBlock block(name);
    if (!block.IsOurs()) return false;
    // Should someone open it during the lease, the signal that says so must be one that is ignored.
    fcntl(block.descriptor, F_SETSIG, SIGURG);
    return fcntl(block.descriptor, F_SETLEASE, F_WRLCK) == 0 || errno != EAGAIN;
}

}  // namespace

std::variant<QByteArray, SharedBlockError> CopySharedBlock(const char* name) {
    const OpenBlock block(name);
    if (!block.IsOurs()) return SharedBlockError::CannotOpen;

    // The other process sets the size, and may have written none of it.
    const qint64 size = block.status.st_size;
    if (size <= kMaxBlockSize && ExceedsAvailableMemory(size)) return SharedBlockError::OutOfMemory;
    QFile file;
    QByteArray copy;
    if (size > kMaxBlockSize || !file.open(block.descriptor, QIODevice::ReadOnly | QIODevice::Unbuffered) ||
        !TryAllocate([&] { copy.resize(size); }) || file.read(copy.data(), size) != size) {
        return SharedBlockError::CannotTransfer;
    }
    return copy;
}

std::optional<SharedBlockError> SharedBlock::Create(QByteArrayView contents) {
    Release();
    if (IsAbandoned(name_)) shm_unlink(name_);
    descriptor_ = shm_open(name_, O_RDWR | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
    if (descriptor_ < 0) return errno == EEXIST ? SharedBlockError::InUse : SharedBlockError::CannotOpen;

    QFile file;
    if (file.open(descriptor_, QIODevice::WriteOnly | QIODevice::Unbuffered) &&
        file.write(contents.data(), contents.size()) == contents.size()) {
        return std::nullopt;
    }
    Release();
    return SharedBlockError::CannotTransfer;
}

void SharedBlock::Release() {
    if (!IsHeld()) return;
    // Once ours has been unlinked, the name may belong to a block of the other process.
    struct stat status {};
    if (fstat(descriptor_, &status) == 0 && status.st_nlink > 0) shm_unlink(name_);
    close(std::exchange(descriptor_, -1));
}
