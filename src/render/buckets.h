// Items grouped by a small whole-number key: a counting sort, which the renderer's indexes are made of.
#pragma once

#include <cstdint>
#include <numeric>
#include <span>
#include <vector>

#include "platform/system_memory.h"

template <class Item>
class Buckets {
public:
    Buckets() = default;

    // `listItems(add)` calls add(key, item) for each item. It is run twice and must list the same both times; a bucket
    // keeps its items in that order. Grows with what it files, so it fails with std::bad_alloc, as a failed allocation
    // does, when it would not fit in the memory left: make it inside TryAllocate.
    template <class ListItems>
    Buckets(std::size_t keyCount, ListItems listItems) {
        RequireAvailableMemory(static_cast<std::int64_t>((keyCount + 2) * sizeof(std::uint32_t)));
        starts_.resize(keyCount + 2);
        // Counted two places up and advanced one place up, each entry ends as the start of its own bucket.
        listItems([this](std::size_t key, const Item&) { ++starts_[key + 2]; });
        std::partial_sum(starts_.begin(), starts_.end(), starts_.begin());
        RequireAvailableMemory(static_cast<std::int64_t>(starts_.back() * sizeof(Item)));
        items_.resize(starts_.back());
        listItems([this](std::size_t key, const Item& item) { items_[starts_[key + 1]++] = item; });
    }

    std::span<Item> operator[](std::size_t key) { return std::span(items_).subspan(starts_[key], SizeOf(key)); }
    std::span<const Item> operator[](std::size_t key) const {
        return std::span(items_).subspan(starts_[key], SizeOf(key));
    }

private:
    std::size_t SizeOf(std::size_t key) const { return starts_[key + 1] - starts_[key]; }

    std::vector<std::uint32_t> starts_;
    std::vector<Item> items_;
};
