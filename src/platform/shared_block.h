// A named block of POSIX shared memory. It is read and written, never mapped: a mapping would crash the program if the
// other process shortened the block or the memory behind it ran out.
#pragma once

#include <optional>
#include <variant>

#include <QByteArray>

enum class SharedBlockError { CannotOpen, InUse, CannotTransfer, OutOfMemory };

// A copy of the block, which must belong to this user, and fit in the memory left.
std::variant<QByteArray, SharedBlockError> CopySharedBlock(const char* name);

// Offers a block to another process while it lives.
class SharedBlock {
public:
    explicit SharedBlock(const char* name) : name_(name) {}
    ~SharedBlock() { Release(); }
    Q_DISABLE_COPY_MOVE(SharedBlock)

    bool IsHeld() const { return descriptor_ >= 0; }
    // Only this user can open it. A block of the same name that no process has open any more is replaced.
    [[nodiscard]] std::optional<SharedBlockError> Create(QByteArrayView contents);
    void Release();

private:
    const char* name_;
    int descriptor_ = -1;
};
