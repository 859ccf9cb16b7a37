// Turns the standard library's out-of-memory exceptions into a return value.
#pragma once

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
