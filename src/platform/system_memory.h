// How much memory the machine has.
#pragma once

#include <cstdint>

// In kilobytes; 0 where the system does not say.
struct SystemMemory {
    std::int64_t total = 0;
    std::int64_t available = 0;
    std::int64_t swapTotal = 0;
    std::int64_t swapFree = 0;
};

SystemMemory ReadSystemMemory();
