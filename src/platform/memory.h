// Getting memory: a lack of it as a return value, and large blocks quickly.
#pragma once

#include <cstddef>
#include <new>
#include <stdexcept>

// Runs `allocate`; false when there was not enough memory for it.
template <class Allocate>
[[nodiscard]] bool TryAllocate(Allocate&& allocate) {
    try {
        allocate();
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
}

// Asks the system to back a block that has not been touched yet with large pages. Faulting in an image's small pages
// one by one takes longer than reading it from its file.
void PreferLargePages(void* block, std::size_t size);
