#include "paint/undo_ring.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/memory.h"
#include "scene/scene.h"

namespace {

constexpr std::size_t kHeaderSize = sizeof(UndoRecordHeader);
using HeaderBytes = std::array<std::uint8_t, kHeaderSize>;

// The three ways in which bytes move between the ring and the outside.
constexpr auto kSave = [](std::uint8_t* ring, std::uint8_t* bytes, std::size_t count) {
    std::memcpy(ring, bytes, count);
};
constexpr auto kLoad = [](std::uint8_t* ring, std::uint8_t* bytes, std::size_t count) {
    std::memcpy(bytes, ring, count);
};
constexpr auto kSwap = [](std::uint8_t* ring, std::uint8_t* bytes, std::size_t count) {
    std::swap_ranges(bytes, bytes + count, ring);
};

std::size_t TexelCount(const UndoRecordHeader& header) {
    return std::size_t{header.columns} * header.rows;
}

// The values and the alphas together.
std::size_t MapSize(const UndoRecordHeader& header, MapType type) {
    if (header.layers[type] == UndoRecordHeader::kNoLayer) return 0;
    return TexelCount(header) * (MapInfo(type).bitsPerPixel / 8 + 1);
}

std::size_t RecordSize(const UndoRecordHeader& header) {
    std::size_t size = 2 * kHeaderSize;
    for (const MapType type : kMapTypes) size += MapSize(header, type);
    return size;
}

}  // namespace

bool UndoRing::Allocate(std::size_t bytes) {
    *this = {};
    if (!TryAllocate([&] { buffer_ = std::make_unique_for_overwrite<std::uint8_t[]>(bytes); })) return false;
    PreferLargePages(buffer_.get(), bytes);
    std::memset(buffer_.get(), 0, bytes);
    size_ = bytes;
    return true;
}

template <class Transfer>
void UndoRing::TransferBytes(Position position, std::uint8_t* bytes, std::size_t count, Transfer transfer) const {
    const std::size_t offset = position % size_;
    const std::size_t beforeEnd = std::min(count, size_ - offset);
    transfer(buffer_.get() + offset, bytes, beforeEnd);
    if (beforeEnd < count) transfer(buffer_.get(), bytes + beforeEnd, count - beforeEnd);
}

template <class Transfer>
void UndoRing::TransferPlane(Position position, CDIB& plane, const QRect& texels, Transfer transfer) const {
    const std::size_t texelSize = plane.BytesPerTexel();
    const std::size_t rowSize = texels.width() * texelSize;
    const std::size_t beforeEdge = std::min(texels.width(), plane.width() - texels.left()) * texelSize;
    for (int row = texels.top(); row <= texels.bottom(); ++row, position += rowSize) {
        const int y = row < plane.height() ? row : row - plane.height();
        TransferBytes(position, plane.Texel(texels.left(), y), beforeEdge, transfer);
        if (beforeEdge < rowSize) TransferBytes(position + beforeEdge, plane.Row(y), rowSize - beforeEdge, transfer);
    }
}

// Steps over the maps whose layer is gone; false when that leaves nothing.
template <class Transfer>
bool UndoRing::TransferTexels(Position record, const UndoRecordHeader& header, Transfer transfer) const {
    if (!g_Scene.IsPaintable(header.material)) return false;
    bool transferred = false;
    Position position = record + kHeaderSize;
    for (const MapType type : kMapTypes) {
        const std::size_t mapSize = MapSize(header, type);
        if (mapSize == 0) continue;
        LayerStack& stack = g_Scene.materials[header.material].layers[type];
        if (const std::optional<LayerIndex> layer = stack.Find(header.layers[type])) {
            TransferPlane(position, stack.images[*layer], header.Texels(), transfer);
            TransferPlane(position + mapSize - TexelCount(header), stack.alphas[*layer], header.Texels(), transfer);
            transferred = true;
        }
        position += mapSize;
    }
    return transferred;
}

UndoRecordHeader UndoRing::HeaderAt(Position position) const {
    HeaderBytes bytes;
    TransferBytes(position, bytes.data(), bytes.size(), kLoad);
    return std::bit_cast<UndoRecordHeader>(bytes);
}

void UndoRing::WriteHeaders(Position record, const UndoRecordHeader& header) {
    auto bytes = std::bit_cast<HeaderBytes>(header);
    TransferBytes(record, bytes.data(), kHeaderSize, kSave);
    TransferBytes(record + RecordSize(header) - kHeaderSize, bytes.data(), kHeaderSize, kSave);
}

void UndoRing::Append(const UndoRecordHeader& header) {
    const std::size_t recordSize = RecordSize(header);
    if (recordSize > size_) {
        oldest_ = redoEnd_ = write_;
        return;
    }
    const Position end = write_ + recordSize;
    while (end - oldest_ > size_) oldest_ += RecordSize(HeaderAt(oldest_));

    WriteHeaders(write_, header);
    TransferTexels(write_, header, kSave);
    write_ = redoEnd_ = end;
}

void UndoRing::ForgetLayer(LayerId layer) {
    for (Position record = oldest_; record < redoEnd_;) {
        UndoRecordHeader header = HeaderAt(record);
        std::ranges::replace(header.layers, layer, UndoRecordHeader::kForgottenLayer);
        WriteHeaders(record, header);
        record += RecordSize(header);
    }
}

bool UndoRing::HoldsStartOfStep() const {
    for (Position end = write_; end > oldest_;) {
        const UndoRecordHeader header = HeaderAt(end - kHeaderSize);
        if (header.strokeStart) return true;
        end -= RecordSize(header);
    }
    return false;
}

UndoRing::Exchange UndoRing::UndoRecord() {
    const UndoRecordHeader header = HeaderAt(write_ - kHeaderSize);
    write_ -= RecordSize(header);
    return {header, TransferTexels(write_, header, kSwap)};
}

UndoRing::Exchange UndoRing::RedoRecord() {
    const UndoRecordHeader header = NextToRedo();
    const bool changedTexels = TransferTexels(write_, header, kSwap);
    write_ += RecordSize(header);
    return {header, changedTexels};
}
