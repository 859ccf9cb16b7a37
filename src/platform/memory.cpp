/*
 * Advises the kernel only about the 2 MiB pages that fit wholly inside the block.
 */
#include "platform/memory.h"

#include <sys/mman.h>

#include <memory>

void PreferLargePages(void* block, std::size_t size) {
    constexpr std::size_t kLargePage = 2 << 20;
    if (std::align(kLargePage, kLargePage, block, size)) madvise(block, size - size % kLargePage, MADV_HUGEPAGE);
}
