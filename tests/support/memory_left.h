// Memory that seems to be all that is left, without a limit on the process.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/system_memory.h"

// The program finds `bytes` of memory available while this lives.
class MemoryLeft {
public:
    explicit MemoryLeft(std::int64_t bytes) : previous_(InstallMemoryGauge([bytes] { return bytes; })) {}
    ~MemoryLeft() { InstallMemoryGauge(previous_); }
    Q_DISABLE_COPY_MOVE(MemoryLeft)

private:
    MemoryGauge previous_;
};

// What the program holds of the heap, in bytes.
std::int64_t HeapBytesInUse();
// Whether the address sanitiser keeps the heap: it ends a process whose allocation fails.
bool HeapIsSanitised();

// The program finds `bytes` of memory available while this lives, less what it holds of the heap beyond what it held
// at the start: as under a real limit, what it makes and keeps leaves less for what comes after.
class ShrinkingMemoryLeft {
public:
    explicit ShrinkingMemoryLeft(std::int64_t bytes)
        : previous_(InstallMemoryGauge([this, bytes] {
              const std::int64_t made = HeapBytesInUse() - start_;
              mostMadeWhenAsked_ = std::max(mostMadeWhenAsked_, made);
              return bytes - made;
          })) {}
    ~ShrinkingMemoryLeft() { InstallMemoryGauge(previous_); }
    Q_DISABLE_COPY_MOVE(ShrinkingMemoryLeft)

    // The most that the heap had grown by whenever the program asked what was left.
    std::int64_t MostMadeWhenAsked() const { return mostMadeWhenAsked_; }

private:
    std::int64_t start_ = HeapBytesInUse();
    std::int64_t mostMadeWhenAsked_ = 0;
    MemoryGauge previous_;
};

// The process's address space in use, in bytes.
std::int64_t AddressSpaceInUse();

// In a child process whose address space may grow by only `bytes` more, as where a machine's memory is nearly all in
// use by other programs: whether `work` returned true there.
bool SucceedsWithRoomFor(std::int64_t bytes, const std::function<bool()>& work);

// A test of a failed allocation needs a heap that holds no large free block: the allocator hands one out without the
// address space growing, so a limit on it refuses nothing. What earlier tests of the same program freed is such a
// block. In the test's own run: runs the current test alone in a new process of this program and returns whether it
// passed there. In that process: returns nothing, and the test goes on.
std::optional<bool> RunAloneInANewProcess();
