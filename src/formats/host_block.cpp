/*
 * Moves a scene between a 3D host's memory block and the program's own records. Reading checks the
 * counts first, then allocates, follows the block's pointers into bounded readers, checks the
 * mesh, shifts its texture coordinates onto the map and copies the pictures into the material
 * slots. BuildSceneFromHost takes that result over and derives normals and layers from it. Writing
 * goes the other way in one pass: header, material records, then pixels. The pixel addresses in
 * the records are worked out beforehand, so sizes and map order must agree between the functions
 * that measure and those that write.
 */
#include "formats/host_block.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "formats/mesh_bounds.h"
#include "formats/mesh_check.h"
#include "formats/mesh_layout.h"
#include "paint/floater_preview.h"
#include "platform/bytes.h"
#include "platform/memory.h"
#include "platform/paths.h"
#include "platform/prompts.h"
#include "platform/system_memory.h"
#include "platform/text.h"
#include "render/normals.h"
#include "scene/preferences.h"
#include "scene/texture_position.h"

namespace {

// HostSceneBlock
constexpr int kHeaderSize = 168;
constexpr int kMaterialCountOffset = 12;
constexpr int kMaterialsOffset = 20;
constexpr int kOverwriteOffset = 132;
// Three corners of three axes, four bytes each. CountsFit takes them off the size of a face
// because a MaxHost block does not carry them.
constexpr int kCornerNormalBytes = 9 * 4;

// HostMaterialRecord
constexpr int kMaterialSize = 336;
constexpr int kMaterialNameSize = 18;
constexpr int kColourOffset = 20;
constexpr int kMapsOffset = 32;

// HostMapRecord
constexpr int kMapSize = 60;
constexpr int kMapNameSize = 14;
constexpr int kPresentOffset = 40;
constexpr int kPixelsOffset = 44;

struct Block {
    QByteArrayView bytes;
    std::uint32_t baseAddress;

    // Reads a pointer, and returns a reader of what it points to.
    ByteReader Follow(ByteReader& in) const {
        ByteReader target(bytes);
        // With a base of 0x1000, the pointer 0x10A8 leads to offset 168. The subtraction is
        // unsigned, so a pointer below the base wraps to a huge offset instead of a negative one.
        target.Seek(in.Read<std::uint32_t>() - baseAddress);
        return target;
    }
};

// The arrays do not overlap, so together they must fit in the block.
bool CountsFit(const SceneData& scene, qint64 blockSize) {
    // A negative count would lower the sum below and could hide another count that is too large.
    if (std::min({scene.objectCount, scene.vertexCount, scene.faceCount, scene.materialCount}) < 0) return false;
    // This is a lower limit that holds for both kinds of host: corner normals and pixels are not
    // counted. The products are 64-bit because the counts are still unchecked and could overflow
    // an int.
    const qint64 size =
        kHeaderSize + qint64{scene.objectCount} * kObjectRecordSize + qint64{scene.vertexCount} * kBytesPerVertex +
        qint64{scene.faceCount} * (kBytesPerFace - kCornerNormalBytes) + qint64{scene.materialCount} * kMaterialSize;
    return size <= blockSize && scene.materialCount <= kMaxMaterials;
}

// Compares addresses, not contents, so it works only for an array that is passed by reference from
// this same scene.
bool IsCornerNormalArray(const SceneData& scene, const void* array) {
    return std::ranges::any_of(scene.cornerNormals, [=](const auto& corner) {
        return std::ranges::any_of(corner, [=](const auto& axis) { return &axis == array; });
    });
}

// The pointer to an array that is empty or not used may be anything.
bool ReadMeshArrays(const Block& block, ByteReader& header, HostScene& scene) {
    bool ok = true;
    ForEachMeshArray(scene.data, [&](auto& array) {
        // The pointer must be consumed even when the array is then skipped, or the arrays after it
        // would be read through the wrong pointers.
        ByteReader in = block.Follow(header);
        if (array.empty() || (scene.kind == HostKind::MaxHost && IsCornerNormalArray(scene.data, &array))) return;
        in.ReadArray(array);
        ok = ok && in.Ok();
    });
    return ok;
}

// Moves one coordinate of a face's three corners by whole maps, until they no longer all lie on one side of the map.
void BringOntoMap(std::int32_t& a, std::int32_t& b, std::int32_t& c, bool flip) {
    // Works in 64 bits, since flipping a coordinate near the lower limit of 32 bits would
    // overflow.
    const auto taken = [=](qint64 value) { return flip ? kWholeMap - value : value; };
    const auto [low, high] = std::minmax({taken(a), taken(b), taken(c)});
    // The corner nearest to the map decides. If even the lowest is past the map, it sets the
    // shift; if even the highest is negative, that one does; otherwise the result is 0 and nothing
    // moves.
    const qint64 beyond = low >= kWholeMap ? low : std::min<qint64>(high, 0);
    // Rounds down to whole maps, which needs kWholeMap to be a power of two. Corners at 2.25, 2.5
    // and 3 maps shift by 2 and land at 0.25, 0.5 and 1. Corners at -1.5, -1.25 and -0.75 shift by
    // -1 and land at -0.5, -0.25 and 0.25.
    const qint64 shift = beyond & ~qint64{kWholeMap - 1};
    for (std::int32_t* corner : {&a, &b, &c}) {
        // A very long face can still reach beyond 32 bits after the shift. A corner exactly on
        // kWholeMap is set one unit lower, because that value already counts as the next map.
        const qint64 moved = std::clamp<qint64>(taken(*corner) - shift, INT32_MIN, INT32_MAX);
        *corner = static_cast<std::int32_t>(moved == kWholeMap ? kWholeMap - 1 : moved);
    }
}

// A map for which there is no memory is reported and left out.
bool CopyHostMapToSlot(const Block& block, ByteReader record, MapSlot& slot) {
    const QString name = record.ReadField(kMapNameSize);
    record.Seek(kPresentOffset);
    // An absent map is a normal case, not damage, and its other fields are not looked at.
    if (record.Read<std::uint8_t>() == 0) return true;

    record.Seek(kPixelsOffset);
    // Follow consumes the four pointer bytes, so height, width and depth come next at offsets 48,
    // 52 and 56 and end the record at 60. Height stands before width.
    ByteReader pixels = block.Follow(record);
    const auto height = record.Read<std::int32_t>();
    const auto width = record.Read<std::int32_t>();
    const auto bitsPerPixel = record.Read<std::int32_t>();
    if (!CDIB::IsValidSize(width, height) || (bitsPerPixel != 24 && bitsPerPixel != 8)) return false;
    // Rows in the block have no padding: 5 pixels of 24 bits take 15 bytes. That is why they are
    // copied one by one below.
    const int rowSize = width * (bitsPerPixel / 8);
    // Checked before the image is created, so that a record cannot claim memory for pixels the
    // block does not contain.
    if (!pixels.Holds(height, rowSize)) return false;

    if (!slot.mapImage.Create(width, height, bitsPerPixel)) {
        ReportOutOfMemory();
        return true;
    }
    for (int y = 0; y < height; ++y) std::ranges::copy(pixels.ReadBytes(rowSize), slot.mapImage.Row(y));
    // Set last, so a slot whose image could not be created keeps no name from the block either.
    slot.mapName = FileNameOf(name);
    return true;
}

bool ReadMaterial(const Block& block, ByteReader record, MaterialRecord& material) {
    material.name = TruncateText(record.ReadField(kMaterialNameSize), kMaxMaterialNameBytes);
    record.Seek(kColourOffset);
    material.colour = record.Read<std::uint32_t>();
    record.Seek(kMapsOffset);
    // ReadBlock moves the record on from map to map, so kMapSlotOrder has to be the order of the
    // block. The first map that does not hold ends the reading.
    return record.Ok() && std::ranges::all_of(kMapSlotOrder, [&](MapType type) {
               return CopyHostMapToSlot(block, record.ReadBlock(kMapSize), material.Slot(type));
           });
}

// The pointer is borrowed from the material's layers and is good only while those stay as they
// are.
const CDIB* MapToSend(const MaterialRecord& material, MapType type) {
    return material.layers[type].HasBaseLayer() ? &material.Composite(type) : nullptr;
}

// Counts texels without row padding, as WriteMaterials writes them. The pixel addresses are sums
// of these sizes, so the two must change together.
qint64 PackedSize(const CDIB* image) {
    return image ? qint64{image->width()} * image->height() * image->BytesPerTexel() : 0;
}

// Pixels start right after the material records: with two materials at 168 + 2 * 336 = 840.
qint64 PixelsOffset(const SceneData& scene) {
    return kHeaderSize + qint64{scene.materialCount} * kMaterialSize;
}

// Every map in the order of the block; null where there is none to send.
std::vector<const CDIB*> MapsToSend(const SceneData& scene) {
    std::vector<const CDIB*> maps;
    // Materials count from 1; the entry at index 0 is not sent.
    for (int material = 1; material <= scene.materialCount; ++material) {
        for (const MapType type : kMapSlotOrder) maps.push_back(MapToSend(scene.materials[material], type));
    }
    return maps;
}

qint64 HostBlockSize(const SceneData& scene) {
    qint64 size = PixelsOffset(scene);
    for (const CDIB* map : MapsToSend(scene)) size += PackedSize(map);
    return size;
}

void WriteHeader(ByteWriter& out, const SceneData& scene, std::uint32_t baseAddress) {
    out.PadTo(kMaterialCountOffset);
    out.Write<std::int32_t>(scene.materialCount);
    out.PadTo(kMaterialsOffset);
    // The material records follow the header directly, which is where WriteMaterials starts.
    out.Write<std::uint32_t>(baseAddress + kHeaderSize);
    out.PadTo(kOverwriteOffset);
    out.Write<std::uint8_t>(g_OverwriteOldBitmaps);
    out.WriteField(g_NewBitmapPrefix, kMaxBitmapPrefixLength, kMaxBitmapPrefixLength);
    out.PadTo(kHeaderSize);
}

// Advances `pixelsAddress` past the map's pixels.
void PackMapForHost(ByteWriter& out, const CDIB* map, std::uint32_t& pixelsAddress) {
    // PadTo counts from the start of the whole output, so the offsets within the record are added
    // to this.
    const qsizetype start = out.Size();
    if (map) {
        out.PadTo(start + kPresentOffset);
        out.Write<std::uint8_t>(1);
        out.PadTo(start + kPixelsOffset);
        out.Write<std::uint32_t>(pixelsAddress);
        for (const int field : {map->height(), map->width(), map->bitsPerPixel()}) out.Write<std::int32_t>(field);
        // The pixels are written later, in the same order as these records, so each address is the
        // sum of the sizes before it.
        pixelsAddress += static_cast<std::uint32_t>(PackedSize(map));
    }
    // An absent map still takes its full 60 bytes, which keeps the following records in place.
    out.PadTo(start + kMapSize);
}

void WriteMaterials(ByteWriter& out, const SceneData& scene, std::uint32_t baseAddress) {
    auto pixelsAddress = static_cast<std::uint32_t>(baseAddress + PixelsOffset(scene));
    for (int index = 1; index <= scene.materialCount; ++index) {
        const MaterialRecord& material = scene.materials[index];
        const qsizetype start = out.Size();
        // The host's name and colour are not sent back; their place is only padded.
        out.PadTo(start + kMapsOffset);
        for (const MapType type : kMapSlotOrder) PackMapForHost(out, MapToSend(material, type), pixelsAddress);
        out.Write<std::uint8_t>(material.paintable);
        out.PadTo(start + kMaterialSize);
    }
    for (const CDIB* map : MapsToSend(scene)) {
        // Ends at the texel just past the last one, which leaves out any padding of the row. A
        // null map writes nothing.
        for (int y = 0; map && y < map->height(); ++y) out.WriteBytes({map->Row(y), map->Texel(map->width(), y)});
    }
}

}  // namespace

std::variant<HostScene, HostSceneFault> ReadHostScene(QByteArrayView bytes, std::uint32_t baseAddress, HostKind kind) {
    const Block block{bytes, baseAddress};
    HostScene hostScene{kind};
    SceneData& scene = hostScene.data;

    ByteReader header(bytes);
    // The counts fill the first 16 bytes. The pointers to objects and materials follow at 16 and
    // 20, then those of the mesh arrays, so the reads from this header must keep that order.
    for (std::int32_t* count : {&scene.objectCount, &scene.vertexCount, &scene.faceCount, &scene.materialCount}) {
        *count = header.Read<std::int32_t>();
    }
    if (!CountsFit(scene, bytes.size())) return HostSceneFault::Damaged;
    // BuildSceneFromHost computes the corner normals that a MaxHost does not send.
    const qint64 normalsWork =
        kind == HostKind::MaxHost ? CornerNormalWorkBytes(scene.faceCount, scene.vertexCount) : 0;
    // Asked before anything is allocated, and with the later work on normals included, so that an
    // import too large for memory ends here and not halfway.
    if (ExceedsAvailableMemory(SceneArrayBytes(scene) + normalsWork)) return HostSceneFault::OutOfMemory;
    AllocateSceneArrays(scene, false);

    ByteReader objects = block.Follow(header);
    ByteReader materials = block.Follow(header);
    if (!objects.Holds(scene.objectCount, kObjectRecordSize)) return HostSceneFault::Damaged;
    for (ObjectRecord& object : scene.objects) object = ReadObjectRecord(objects);
    if (!ReadMeshArrays(block, header, hostScene) || !IsSoundMesh(scene)) return HostSceneFault::Damaged;
    ClearUnsoundNormals(scene);

    // A host's v runs down the picture.
    for (int face = 0; face < scene.faceCount; ++face) {
        BringOntoMap(scene.uA[face], scene.uB[face], scene.uC[face], false);
        // A flipped v of 0 becomes kWholeMap and then kWholeMap - 1, the last position still on
        // the map.
        BringOntoMap(scene.vA[face], scene.vB[face], scene.vC[face], true);
    }

    for (int index = 1; index <= scene.materialCount; ++index) {
        if (!ReadMaterial(block, materials.ReadBlock(kMaterialSize), scene.materials[index])) {
            return HostSceneFault::Damaged;
        }
    }
    return hostScene;
}

bool BuildSceneFromHost(SceneRecord& scene, HostScene&& hostScene, LayerQuestions& questions) {
    // Replaces only the SceneData part of the record. This happens before layer production, so a
    // false result does not bring the former scene back.
    static_cast<SceneData&>(scene) = std::move(hostScene.data);
    CentreAndScaleMesh(scene);
    // Built after centring and scaling, from the final positions. An SIHost scene keeps the corner
    // normals it came with.
    if (hostScene.kind == HostKind::MaxHost) BuildNormals(scene, true);
    return ProduceLayers(scene, questions);
}

std::optional<QByteArray> WriteHostMaterials(const SceneData& scene, std::uint32_t baseAddress) {
    const qint64 size = HostBlockSize(scene);
    ByteWriter out;
    // The block is written once here and once more into the shared memory.
    if (baseAddress + size > std::numeric_limits<std::uint32_t>::max() || ExceedsAvailableMemory(2 * size) ||
        !TryAllocate([&] { out.Reserve(size); })) {
        return std::nullopt;
    }
    // Lives until the function returns and so covers both writers, which read the composites.
    const FloaterSetAside floater;
    WriteHeader(out, scene, baseAddress);
    WriteMaterials(out, scene, baseAddress);
    return out.Bytes();
}
