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

// True when memory and swap together are too small. The system would promise the bytes all the same, one block at a
// time, and end the process once it used them.
bool ExceedsSystemMemory(std::int64_t bytes);
