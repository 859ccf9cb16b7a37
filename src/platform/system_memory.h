// How much memory the machine has, and how much more of it this process can have.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <QString>

// In kilobytes; 0 where the system does not say.
struct SystemMemory {
    std::int64_t total = 0;
    std::int64_t available = 0;
    std::int64_t swapTotal = 0;
    std::int64_t swapFree = 0;
};

SystemMemory ReadSystemMemory();

// In bytes: the room left under the memory limit of the control group that holds the process, or of a group above it,
// the least of them; nothing when no group sets a limit. The group's file cache counts as room, active or not, since
// the system takes it back before it ends a process, all but its pages that are mapped, dirty or being written, which
// it keeps or would read back at once. `root` stands for the root folder of the file system.
std::optional<std::int64_t> ControlGroupRoom(const QString& root = "/");

// In bytes: what the process can still be given before the system ends it. Linux promises any amount of memory, one
// block at a time, and ends the process once it uses more than there is: than the memory available with the free swap,
// than its control group allows, or than its address space may grow. The least of these three.
std::int64_t AvailableMemory();

// What the windows, the renderer and the undo ring need besides, after a load.
inline constexpr std::int64_t kMemoryReserve = std::int64_t{64} << 20;

// Gives the memory that this process has freed, and that its allocator still holds, back to the system.
void ReturnFreedMemory();

// True when `bytes` more would not leave kMemoryReserve, even once the memory freed and held is given back.
bool ExceedsAvailableMemory(std::int64_t bytes);
// For work done inside TryAllocate: fails as a failed allocation does, with std::bad_alloc, when
// ExceedsAvailableMemory.
void RequireAvailableMemory(std::int64_t bytes);

// For a list that a reader can make larger than its input: before an element is added to a full list, checks what the
// list takes once it has grown, at `elementBytes` for each element and what it owns, as RequireAvailableMemory does.
template <class T>
void RequireRoomForOneMore(const std::vector<T>& list, std::int64_t elementBytes = sizeof(T)) {
    if (list.size() == list.capacity())
        RequireAvailableMemory(2 * std::max<std::int64_t>(std::ssize(list), 1) * elementBytes);
}

// Stands in for the system's figure in AvailableMemory, for tests; an empty one restores it. Returns the one before.
using MemoryGauge = std::function<std::int64_t()>;
MemoryGauge InstallMemoryGauge(MemoryGauge gauge);
