// Memory that seems to be all that is left, without a limit on the process.
#pragma once

#include <cstdint>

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
