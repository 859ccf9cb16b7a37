/*
 * Packs a floater's planes into one flat run of bytes and unpacks them again. Writing and reading
 * walk the planes through the same helper, so the two orders cannot drift apart. The reader judges
 * the header against the bytes at hand before it creates planes, so a damaged block leaves the
 * caller's planes as they were.
 */
#include "paint/floater_block.h"

#include <algorithm>

#include "platform/bytes.h"
#include "platform/memory.h"
#include "platform/system_memory.h"

namespace {

template <class Planes, class Visit>
void ForEachPlane(Planes& planes, Visit visit) {
    for (const MapType type : kMapImageOrder) visit(planes.values[type]);
    for (const MapType type : kMapImageOrder) visit(planes.alphas[type]);
}

constexpr qint64 kHeaderBytes = 2 * sizeof(std::int32_t);

}  // namespace

qint64 FloaterBlockBytes(QSize size) {
    return kHeaderBytes + FloaterPlanes::ByteCountFor(size);
}

QByteArray WriteFloaterBlock(const FloaterPlanes& planes) {
    if (ExceedsAvailableMemory(FloaterBlockBytes(planes.Size()))) return {};
    ByteWriter writer;
    // Growing the writer may fail even after the check above, and a block cut short must not get
    // out.
    const bool written = TryAllocate([&] {
        writer.Reserve(FloaterBlockBytes(planes.Size()));
        writer.Write<std::int32_t>(planes.Size().width());
        writer.Write<std::int32_t>(planes.Size().height());
        // The address of the row after the last one ends the span, which so takes in the whole
        // plane.
        ForEachPlane(planes, [&](const CDIB& plane) { writer.WriteBytes({plane.bits(), plane.Row(plane.height())}); });
    });
    return written ? writer.Bytes() : QByteArray();
}

BlockResult ReadFloaterBlock(QByteArrayView block, FloaterPlanes& planes) {
    ByteReader reader(block);
    const auto width = reader.Read<std::int32_t>();
    const auto height = reader.Read<std::int32_t>();
    // The size is tested first, so a row's byte count is worked out only for a width that has
    // passed.
    if (!CDIB::IsValidSize(width, height) || !reader.Holds(height, FloaterPlanes::ByteCountFor({width, 1}))) {
        return BlockResult::Damaged;
    }
    if (!planes.Create({width, height})) return BlockResult::OutOfMemory;
    ForEachPlane(planes, [&](CDIB& plane) {
        std::ranges::copy(reader.ReadBytes(static_cast<qint64>(plane.ByteCount())), plane.bits());
    });
    return BlockResult::Ok;
}
