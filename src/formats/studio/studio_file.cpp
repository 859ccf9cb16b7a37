/*
 * Parses a tree of nested chunks into meshes and materials. ForEachChunk walks one level and hands
 * each chunk's contents to a callback, which reads values or walks the next level with a reader
 * confined to that chunk. Chunks with an unknown id are passed over. A failure climbs from reader
 * to reader up to the root, where Read3dsChunks tests for it once, so the functions between return
 * what they have without checking. Index ranges are left to the caller.
 */
#include "formats/studio/studio_file.h"

#include <algorithm>

#include "platform/bytes.h"
#include "platform/paths.h"
#include "platform/system_memory.h"
#include "platform/text.h"
#include "scene/scene.h"

namespace {

// Ids are read from the file straight into this type. Its fixed 16-bit base makes an unlisted id a
// valid value too, one that simply matches no case.
enum class Chunk : std::uint16_t {
    FloatColour = 0x0010,
    ByteColour = 0x0011,
    LinearByteColour = 0x0012,
    LinearFloatColour = 0x0013,
    IntegerPercentage = 0x0030,
    FloatPercentage = 0x0031,

    SceneFile = 0x4D4D,
    ProjectFile = 0xC23D,
    MeshData = 0x3D3D,

    // An object holds its name, then Hidden and Mesh side by side; the lists of vertices and faces
    // lie inside Mesh, and the groups and smoothing inside Faces.
    Object = 0x4000,
    Hidden = 0x4010,
    Mesh = 0x4100,
    Vertices = 0x4110,
    Faces = 0x4120,
    MaterialGroup = 0x4130,
    TextureVertices = 0x4140,
    Smoothing = 0x4150,

    Material = 0xAFFF,
    MaterialName = 0xA000,
    Diffuse = 0xA020,
    Shininess = 0xA040,
    ShininessStrength = 0xA041,
    Transparency = 0xA050,
    SelfIllumFlag = 0xA080,
    TwoSided = 0xA081,
    SelfIllumPercentage = 0xA084,
    Shading = 0xA100,
    TextureMap = 0xA200,
    OpacityMap = 0xA210,
    BumpMap = 0xA230,
    MapName = 0xA300,
    ShininessMap = 0xA33C,
    SelfIllumMap = 0xA33D,
};

constexpr qint64 kChunkHeaderSize = 6;  // the id, and a length that counts the header too
constexpr int kMaxStudioMapNameBytes = 13;
// A material group's record, the most that its name takes (17 characters of 16 bits and a header), and the least
// block of its faces.
constexpr qint64 kGroupBytes = sizeof(StudioMaterialGroup) + 64 + 32;

// Calls `read(id, contents)` for each chunk left in `parent`. A failure inside a chunk fails its parent too.
template <class Read>
void ForEachChunk(ByteReader& parent, Read read) {
    // Fewer than 6 bytes left cannot hold a header, and are ignored as padding.
    while (parent.Remaining() >= kChunkHeaderSize) {
        const auto id = parent.Read<Chunk>();
        // The subtraction is done in 64 bits: a length of 4 gives -2, not a huge unsigned size.
        ByteReader contents = parent.ReadBlock(parent.Read<std::uint32_t>() - kChunkHeaderSize);
        read(id, contents);
        // `contents` is a reader of its own, so without this the parent would not learn of the
        // failure.
        if (!contents.Ok()) parent.Fail();
    }
}

// A 16-bit count, then that many elements.
template <class T>
void ReadList(ByteReader& in, std::vector<T>& list) {
    // The count is at most 65535. For faces of 8 bytes, a count of 3 asks for 24 bytes.
    const auto count = in.Read<std::uint16_t>();
    const QByteArrayView bytes = in.ReadBytes(count * sizeof(T));
    // Sized by the bytes that were obtained, not by the count that the file claims. The old
    // contents of the list are replaced.
    list.resize(bytes.size() / sizeof(T));
    std::copy(bytes.begin(), bytes.end(), reinterpret_cast<char*>(list.data()));
}

// Rounds down: 0.5 gives 127. Values above 1 give 255, and negative ones and NaN give 0, since NaN
// fails the comparison.
std::uint8_t LevelOfFraction(float fraction) {
    return fraction > 0 ? static_cast<std::uint8_t>(std::min(fraction, 1.0F) * 255) : 0;
}

// 0 to 255.
std::uint8_t ReadPercentage(ByteReader& in) {
    std::uint8_t level = 0;
    ForEachChunk(in, [&](Chunk id, ByteReader& value) {
        // Clamped before scaling, so the result fits a byte: 50 gives 12750 / 100 = 127, and 120
        // gives 255.
        if (id == Chunk::IntegerPercentage) level = std::clamp<int>(value.Read<std::int16_t>(), 0, 100) * 255 / 100;
        if (id == Chunk::FloatPercentage) level = LevelOfFraction(value.Read<float>());
    });
    return level;
}

// 0x00RRGGBB. Where a colour is given twice, the linear one is the one that the artist chose.
std::uint32_t ReadColour(ByteReader& in) {
    // Optional, so that a colour given as black differs from one not given: a linear black still
    // wins over another corrected colour.
    std::optional<std::uint32_t> corrected;
    std::optional<std::uint32_t> linear;
    ForEachChunk(in, [&](Chunk id, ByteReader& value) {
        const bool floats = id == Chunk::FloatColour || id == Chunk::LinearFloatColour;
        if (!floats && id != Chunk::ByteColour && id != Chunk::LinearByteColour) return;
        std::uint32_t colour = 0;
        for (int channel = 0; channel < 3; ++channel) {
            // The first channel read ends up highest: bytes 0x10, 0x20, 0x30 make 0x102030.
            colour = colour << 8 | (floats ? LevelOfFraction(value.Read<float>()) : value.Read<std::uint8_t>());
        }
        (id == Chunk::LinearByteColour || id == Chunk::LinearFloatColour ? linear : corrected) = colour;
    });
    return linear.value_or(corrected.value_or(0));
}

QString ReadMapName(ByteReader& in) {
    QString name;
    ForEachChunk(in, [&](Chunk id, ByteReader& value) {
        if (id == Chunk::MapName) name = value.ReadField(value.Remaining());
    });
    // Any folder is cut off before the name is shortened, so the limit applies to the file name
    // alone. Without a name chunk the result is empty.
    return TruncateText(FileNameOf(name), kMaxStudioMapNameBytes);
}

MaterialRecord ReadMaterial(ByteReader& in) {
    MaterialRecord material;
    // Shininess and its strength come in separate chunks, in either order, so they are held here
    // until both can be packed.
    std::uint8_t shininess = 0;
    std::uint8_t strength = 0;
    ForEachChunk(in, [&](Chunk id, ByteReader& value) {
        switch (id) {
        case Chunk::MaterialName:
            material.name = TruncateText(value.ReadField(value.Remaining()), kMaxMaterialNameBytes);
            break;
        case Chunk::Diffuse: material.colour = ReadColour(value); break;
        case Chunk::Shininess: shininess = ReadPercentage(value); break;
        case Chunk::ShininessStrength: strength = ReadPercentage(value); break;
        case Chunk::Transparency: material.transparency = ReadPercentage(value); break;
        case Chunk::SelfIllumPercentage: material.selfIllumPercent = ReadPercentage(value); break;
        // The presence of the chunk sets the flag; its contents are not read.
        case Chunk::SelfIllumFlag: material.selfIllumFlag = 1; break;
        case Chunk::TwoSided: material.twoSided = 1; break;
        case Chunk::Shading: material.shading = value.Read<std::uint8_t>(); break;
        case Chunk::TextureMap: material.Slot(MapType::Colour).mapName = ReadMapName(value); break;
        case Chunk::OpacityMap: material.Slot(MapType::Opacity).mapName = ReadMapName(value); break;
        case Chunk::BumpMap: material.Slot(MapType::Bump).mapName = ReadMapName(value); break;
        case Chunk::ShininessMap: material.Slot(MapType::Shininess).mapName = ReadMapName(value); break;
        case Chunk::SelfIllumMap: material.Slot(MapType::SelfIllum).mapName = ReadMapName(value); break;
        default: break;
        }
    });
    // Shininess goes in the high byte: 50% and 100% are 127 and 255, which make 0x7FFF.
    material.shininessAndStrength = shininess << 8 | strength;
    return material;
}

// The face list comes first in the chunk, and the groups and smoothing follow it as chunks.
// ReadList must therefore run before ForEachChunk, which starts where the list ends.
void ReadFaces(ByteReader& in, StudioMesh& mesh) {
    static_assert(sizeof(StudioFace) == 8, "faces are copied as they lie in the file");
    ReadList(in, mesh.faces);
    // A second face chunk replaces the faces. Smoothing left from a longer first list would
    // outnumber them, and CopyFaces would then write beyond this mesh's faces.
    mesh.smoothing.clear();
    ForEachChunk(in, [&](Chunk id, ByteReader& value) {
        // The least group is a header of 6 bytes, the end of an empty name and a count of 2 bytes.
        if (id == Chunk::MaterialGroup) {
            // A group takes as few as 9 bytes of the file, and its record and name many more.
            RequireRoomForOneMore(mesh.groups, kGroupBytes);
            StudioMaterialGroup& group = mesh.groups.emplace_back();
            group.material = TruncateText(value.ReadTerminated(), kMaxMaterialNameBytes);
            ReadList(value, group.faces);
        } else if (id == Chunk::Smoothing) {
            // One value for each face just read; the chunk has no count of its own.
            mesh.smoothing.resize(mesh.faces.size());
            value.ReadArray(mesh.smoothing);
        }
    });
}

// Nothing for a light or a camera.
std::optional<StudioMesh> ReadObject(ByteReader& in) {
    StudioMesh mesh{.name = TruncateText(in.ReadTerminated(), kMaxObjectNameBytes)};
    // Set by the chunk itself, so a mesh without vertices or faces still counts as one.
    bool isMesh = false;
    ForEachChunk(in, [&](Chunk kind, ByteReader& contents) {
        if (kind == Chunk::Hidden) mesh.hidden = true;
        if (kind != Chunk::Mesh) return;
        isMesh = true;
        ForEachChunk(contents, [&](Chunk id, ByteReader& value) {
            if (id == Chunk::Vertices) ReadList(value, mesh.vertices);
            if (id == Chunk::TextureVertices) ReadList(value, mesh.textureVertices);
            if (id == Chunk::Faces) ReadFaces(value, mesh);
        });
    });
    if (!isMesh) return std::nullopt;
    return mesh;
}

void ReadMeshData(ByteReader& in, StudioFile& file) {
    ForEachChunk(in, [&](Chunk id, ByteReader& contents) {
        if (id == Chunk::Material) {
            // One material too many refuses the whole file, instead of leaving groups that name a
            // dropped material.
            if (file.materials.size() == kMaxMaterials) return contents.Fail();
            file.materials.push_back(ReadMaterial(contents));
        } else if (id == Chunk::Object) {
            if (std::optional<StudioMesh> mesh = ReadObject(contents)) file.meshes.push_back(std::move(*mesh));
        }
    });
}

}  // namespace

std::optional<StudioFile> Read3dsChunks(QByteArrayView bytes) {
    ByteReader in(bytes);
    const auto kind = in.Read<Chunk>();
    if (kind != Chunk::SceneFile && kind != Chunk::ProjectFile) return std::nullopt;
    // The outermost header is read by hand because its id decides whether this is such a file at
    // all. Bytes after the root chunk are ignored.
    ByteReader root = in.ReadBlock(in.Read<std::uint32_t>() - kChunkHeaderSize);

    StudioFile file;
    ForEachChunk(root, [&](Chunk id, ByteReader& contents) {
        if (id == Chunk::MeshData) ReadMeshData(contents, file);
    });
    // Covers the chunks at every depth, as each failure has been passed up to the root.
    if (!root.Ok()) return std::nullopt;
    return file;
}
