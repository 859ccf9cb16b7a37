/*
 * Parses a LightWave object from big-endian chunks into surfaces, points and triangles.
 * ReadLwoChunks checks the form's header, cuts out one chunk at a time and passes it to LwoReader,
 * which collects the results in one LwoFile. The list of surface names has to come before the
 * surface chunks, which find their record by name. A failed read inside a chunk marks its reader
 * as failed, and the whole file is then given up without a partial result.
 */
#include "formats/lightwave/lwo_file.h"

#include <algorithm>
#include <cstdlib>

#include <QHash>

#include "formats/mesh_check.h"
#include "platform/bytes.h"
#include "platform/system_memory.h"
#include "platform/text.h"
#include "scene/scene.h"

namespace {

// Four letters as a big-endian number.
constexpr std::uint32_t Tag(const char (&id)[5]) {
    // Tag("FORM") is 0x464F524D. Being constant, such tags can serve as case labels.
    return id[0] << 24 | id[1] << 16 | id[2] << 8 | id[3];
}

// In LwoTextureKind order.
constexpr std::array kTextureTags = {Tag("CTEX"), Tag("STEX"), Tag("BTEX"), Tag("DTEX"),
                                     Tag("RTEX"), Tag("TTEX"), Tag("LTEX")};

constexpr int kMaxTrailingBytes = 6;  // after the last chunk; more would be a chunk cut short
constexpr int kPointSize = 12;
constexpr std::uint16_t kTwoSidedFlag = 0x100;

float ReadNumber(ByteReader& in) {
    const auto number = in.Read<float>();
    // The number is returned all the same; it is the failed reader that later rejects the file.
    if (!IsSoundCoordinate(number)) in.Fail();
    return number;
}

LwoVector ReadVector(ByteReader& in) {
    // Braces guarantee evaluation from left to right, so the three numbers are read in file order.
    return {ReadNumber(in), ReadNumber(in), ReadNumber(in)};
}

// Names are padded to an even length.
QString ReadSurfaceName(ByteReader& in) {
    const QString name = in.ReadTerminated();
    // The terminator counts towards the length: "Skin" takes 5 bytes and one of padding, "Hat"
    // takes 4 and none. A name at the very end may lack the padding.
    if (in.Position() % 2 != 0 && !in.AtEnd()) in.Skip(1);
    // Names in the list and in the surface chunks both pass through here, so a shortened name
    // still matches.
    return TruncateText(name, kMaxMaterialNameBytes);
}

void ReadSurfaceValue(std::uint32_t id, ByteReader& in, LwoSurfaceRecord& surface) {
    MaterialRecord& material = surface.material;
    switch (id) {
    // The colour is in the upper three bytes: 0x11223300 becomes 0x112233.
    case Tag("COLR"): material.colour = in.Read<std::uint32_t>() >> 8; break;
    case Tag("FLAG"): material.twoSided = (in.Read<std::uint16_t>() & kTwoSidedFlag) != 0; break;
    case Tag("LUMI"): material.selfIllumFlag = in.Read<std::uint16_t>() & 0xFF; break;
    case Tag("SPEC"): material.shininessAndStrength = in.Read<std::uint16_t>(); break;
    case Tag("TRAN"): material.transparency = in.Read<std::uint16_t>() & 0xFF; break;
    case Tag("SMAN"): surface.smoothingAngle = ReadNumber(in); break;
    }
}

void ReadTextureValue(std::uint32_t id, ByteReader& in, LwoTextureBlock& texture) {
    switch (id) {
    case Tag("TIMG"): texture.image = in.ReadField(in.Remaining()); break;
    case Tag("TSIZ"): texture.size = ReadVector(in); break;
    case Tag("TCTR"): texture.centre = ReadVector(in); break;
    case Tag("TFLG"):
        // One bit for each axis: a value of 5 sets X and Z.
        const auto flags = in.Read<std::uint16_t>();
        texture.axisX = (flags & 1) != 0;
        texture.axisY = (flags & 2) != 0;
        texture.axisZ = (flags & 4) != 0;
        break;
    }
}

// Texture values belong to the texture that was opened last. A second texture of one kind ends the surface.
void ReadLwoSurface(ByteReader& in, LwoSurfaceRecord& surface) {
    // A file may describe a surface twice. Without this reset, the second chunk would end at its
    // first texture of a kind already seen.
    for (LwoTextureBlock& texture : surface.textures) texture.present = false;
    LwoTextureBlock* current = nullptr;
    while (!in.AtEnd()) {
        const auto id = in.Read<std::uint32_t>();
        // Each value gets a reader of its own, so an unknown tag, or one that is read only in
        // part, does not disturb the next.
        ByteReader value = in.ReadBlock(in.Read<std::uint16_t>());
        if (const auto kind = std::ranges::find(kTextureTags, id); kind != kTextureTags.end()) {
            current = &surface.textures[static_cast<LwoTextureKind>(kind - kTextureTags.begin())];
            // The reader has not failed here, so the file is still accepted with what was read up
            // to this point.
            if (current->present) return;
            current->present = true;
            current->type = value.ReadField(value.Remaining());
        }
        ReadSurfaceValue(id, value, surface);
        if (current) ReadTextureValue(id, value, *current);
        // Passes the failure up to the chunk's reader, the one ReadLwoChunks looks at.
        if (!value.Ok()) in.Fail();
    }
}

// Decorations that lie on the polygon before them; they are not part of the mesh.
void SkipDetailPolygons(ByteReader& in) {
    for (int left = in.Read<std::uint16_t>(); left > 0 && in.Ok(); --left) {
        // A detail polygon with 4 vertices takes (4 + 1) * 2 = 10 bytes after its count.
        in.Skip((in.Read<std::uint16_t>() + 1) * sizeof(std::uint16_t));  // the vertices and the surface
    }
}

class LwoReader {
public:
    void ReadChunk(std::uint32_t id, ByteReader& in) {
        switch (id) {
        case Tag("SRFS"): return ReadSurfaceNames(in);
        case Tag("PNTS"): return ReadPoints(in);
        case Tag("POLS"): return ReadPolygons(in);
        case Tag("SURF"): return ReadSurface(in);
        }
    }

    LwoFile TakeFile() { return std::move(file_); }

private:
    void ReadSurfaceNames(ByteReader& in) {
        while (!in.AtEnd()) {
            if (file_.surfaces.size() == kMaxMaterials) return in.Fail();
            const QString name = ReadSurfaceName(in);
            // A repeated name keeps its first index but still gets a record, because polygons
            // refer to surfaces by their number in the list.
            if (!firstSurfaceNamed_.contains(name)) firstSurfaceNamed_.insert(name, file_.surfaces.size());
            file_.surfaces.emplace_back().material.name = name;
        }
    }

    // Stops when less than a whole point is left, so a short remainder is ignored.
    void ReadPoints(ByteReader& in) {
        while (in.Holds(1, kPointSize)) file_.points.push_back(ReadVector(in));
    }

    // Each polygon becomes a fan of triangles, wound the other way round.
    void ReadPolygons(ByteReader& in) {
        std::vector<std::uint16_t> points;
        while (!in.AtEnd()) {
            points.resize(in.Read<std::uint16_t>());
            in.ReadArray(points);
            const int number = in.Read<std::int16_t>();
            // A negative number says that detail polygons follow. They must be skipped here, or
            // the next round would take their count for a polygon.
            if (number < 0) SkipDetailPolygons(in);
            // The number is held in an int, so even -32768 has an absolute value. The limit is
            // checked before it is narrowed to 16 bits.
            if (std::abs(number) > kMaxMaterials) return in.Fail();

            const auto surface = static_cast<std::int16_t>(std::abs(number));
            if (points.size() < 3) file_.hasPointsOrLines = true;
            for (std::size_t k = 2; k < points.size(); ++k) {
                // A polygon of n points takes 2n + 4 bytes and makes n - 2 triangles of 8 bytes each.
                RequireRoomForOneMore(file_.triangles);
                // Points 0, 1, 2, 3 give the triangles 0, 2, 1 and 0, 3, 2.
                file_.triangles.push_back({{points[0], points[k], points[k - 1]}, surface});
            }
        }
    }

    void ReadSurface(ByteReader& in) {
        const auto surface = firstSurfaceNamed_.constFind(ReadSurfaceName(in));
        // A chunk for a surface that is not in the list is ignored. Among equal names only the
        // first record is filled.
        if (surface != firstSurfaceNamed_.cend()) ReadLwoSurface(in, file_.surfaces[*surface]);
    }

    LwoFile file_;
    // Holds indices rather than pointers, since the vector of surfaces may move its records as it
    // grows.
    QHash<QString, std::size_t> firstSurfaceNamed_;
};

}  // namespace

std::optional<LwoFile> ReadLwoChunks(QByteArrayView bytes) {
    ByteReader in(bytes, std::endian::big);
    if (in.Read<std::uint32_t>() != Tag("FORM")) return std::nullopt;
    in.Skip(sizeof(std::uint32_t));  // the form's size: the file's own length is what counts
    if (in.Read<std::uint32_t>() != Tag("LWOB")) return std::nullopt;

    LwoReader reader;
    do {
        const auto id = in.Read<std::uint32_t>();
        // The main reader is already past the chunk when its contents are read, so unknown chunks
        // need no special care.
        ByteReader contents = in.ReadBlock(in.Read<std::uint32_t>());
        reader.ReadChunk(id, contents);
        if (!contents.Ok()) return std::nullopt;
    } while (in.Remaining() > kMaxTrailingBytes);
    return reader.TakeFile();
}
