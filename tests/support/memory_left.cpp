#include "support/memory_left.h"

#include <malloc.h>

#include <cstddef>

#include "support/sanitizer_heap.h"

// The address sanitiser keeps a heap of its own, and counts it.
#if defined(__SANITIZE_ADDRESS__)
#define VELMARIS_OWN_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMARIS_OWN_HEAP 1
#endif
#endif

#ifdef VELMARIS_OWN_HEAP
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

std::int64_t HeapBytesInUse() {
#ifdef VELMARIS_OWN_HEAP
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    // The small blocks of the heap in use, and the large ones that have pages of their own.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
#endif
}

bool HeapIsTheSanitizers() {
#ifdef VELMARIS_OWN_HEAP
    return true;
#else
    return false;
#endif
}
