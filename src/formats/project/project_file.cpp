/*
 * Turns the scene, the view and the settings into the bytes of a project file and back. A header
 * with its two checksums comes first, then objects, materials, mesh arrays, bookmarks, settings
 * and layer names, and last two checksums of everything before them. EncodeProject and
 * ReadContents go through these parts in the same order, so a change to one needs the same change
 * to the other. DecodeProject builds a Project apart from g_Scene, and ApplyProject moves it in
 * once nothing can refuse it any more.
 */
#include "formats/project/project_file.h"

#include <algorithm>
#include <cmath>

#include <QFile>
#include <QtEndian>

#include "formats/mesh_check.h"
#include "formats/mesh_layout.h"
#include "formats/project/layer_files.h"
#include "formats/project/material_section.h"
#include "platform/prompts.h"
#include "platform/system_memory.h"
#include "platform/text.h"

namespace {

constexpr char kMagic[] = "Velmaris Project File\n";
constexpr int kMagicSize = 32;
constexpr char kVersion[] = "V01.20\n";
constexpr char kFirstVersion[] = "V01.00\n";
constexpr int kVersionSize = 16;
// Must equal what the magic, the version and TransferHeader take together: AppendChecksums sums
// whatever has been written so far, while DecodeProject sums this many bytes.
constexpr int kHeaderSizeWithoutSums = 140;

constexpr int kHeaderSize = kHeaderSizeWithoutSums + 8;
constexpr int kTrailerSize = 8;
// Room for the texts of a project: the names of bookmarks and layers, and the names, notes and paths of the settings,
// brushes and paints. Tables of at most a hundred brushes and a hundred paints take far less.
constexpr qint64 kTextBytes = 1 << 20;

// Keeps the width and height of a window rectangle within an int.
constexpr int kMaxWindowCoordinate = 1 << 24;

// Over whole 32-bit words; up to three bytes at the end are left out.
struct Checksums {
    std::uint32_t sum = 0;
    std::uint32_t exclusiveOr = 0;
};

Checksums ChecksumsOf(QByteArrayView bytes) {
    Checksums sums;
    for (qsizetype offset = 0; offset + 4 <= bytes.size(); offset += 4) {
        const auto word = qFromLittleEndian<std::uint32_t>(bytes.data() + offset);
        // The sum wraps at 32 bits. For the words 1 and 3 it is 4, and the exclusive or is 2.
        sums.sum += word;
        sums.exclusiveOr ^= word;
    }
    return sums;
}

void AppendChecksums(ArchiveWriter& out) {
    const Checksums sums = ChecksumsOf(out.Bytes());
    out.Values(sums.sum, sums.exclusiveOr);
}

// Compares the checksums of the first `size` bytes with the two words after them. Returns the message for a mismatch.
const char* CheckChecksums(QByteArrayView bytes, qsizetype size, const char* wrongSum, const char* wrongExclusiveOr) {
    ByteReader in(bytes);
    const Checksums sums = ChecksumsOf(in.ReadBytes(size));
    // Ok is asked after the read, so a file that ends too early is refused even if the value
    // happens to match.
    if (in.Read<std::uint32_t>() != sums.sum || !in.Ok()) return wrongSum;
    return in.Read<std::uint32_t>() != sums.exclusiveOr ? wrongExclusiveOr : nullptr;
}

void TransferView(auto& archive, auto& view) {
    archive.Values(view.rotX, view.rotY, view.rotZ, view.lightA, view.lightB, view.lightC, view.panX, view.panY,
                   view.zoom, view.modelScale);
}

// Left, top, right and bottom, the last two just outside.
void TransferRect(ArchiveWriter& out, const QRect& rect) {
    // QRect::right() would be one less than this. With x 10 and width 800, 810 is stored, from
    // which the reader gets 800 back.
    out.Values(rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height());
}

void TransferRect(ArchiveReader& in, QRect& rect) {
    const auto side = [&] { return std::clamp(in.Read<std::int32_t>(), -kMaxWindowCoordinate, kMaxWindowCoordinate); };
    // Elements in braces are evaluated from left to right, so the four reads follow the order in
    // the file. As arguments of a function call they could run in any order.
    const auto [left, top, right, bottom] = std::array{side(), side(), side(), side()};
    rect.setRect(left, top, right - left, bottom - top);
}

void TransferHeader(auto& archive, auto& header, auto& scene, std::int32_t& bookmarkCount) {
    TransferRect(archive, header.windowRect);
    archive.Values(scene.objectCount, scene.vertexCount, scene.faceCount, scene.materialCount);
    TransferView(archive, header.view);
    archive.Values(header.navigationMode, header.wireAcceleration, bookmarkCount);
    archive.template ValueAs<std::uint8_t>(header.paintingWizard);
    archive.Values(header.cursorId, header.beepOnWarning, header.useUndo, header.undoBufferSize);
}

void TransferBookmarks(auto& archive, auto& bookmarks) {
    for (auto& bookmark : bookmarks) {
        archive.String(bookmark.name);
        TransferView(archive, bookmark.view);
    }
}

// A view that cannot be drawn is no reason to keep the user from the painting.
void RepairView(ViewBlock& view) {
    if (!std::isfinite(view.panX)) view.panX = 0;
    if (!std::isfinite(view.panY)) view.panY = 0;
    if (!std::isfinite(view.zoom)) view.zoom = 1;
    if (!std::isfinite(view.modelScale)) view.modelScale = 1;
}

// Whether the counts are within their limits and the rest of the file is long enough for them.
bool HoldsScene(const ArchiveReader& in, const SceneData& scene, SlotLayout layout) {
    // A negative count would make the size below smaller and let a file pass that is too short for
    // its other counts.
    if (std::min({scene.objectCount, scene.vertexCount, scene.faceCount, scene.materialCount}) < 0) return false;
    // Added up in 64 bits, since a count near the top of 32 bits times a record size would
    // overflow an int. The extra material is the default one, which materialCount leaves out.
    // Bookmarks, settings and layer names vary in length and are not counted.
    const qint64 size = qint64{scene.objectCount} * kObjectRecordSize + qint64{scene.vertexCount} * kBytesPerVertex +
                        qint64{scene.faceCount} * kBytesPerFace +
                        (qint64{scene.materialCount} + 1) * MaterialRecordSize(layout);
    return scene.materialCount <= kMaxMaterials && in.Holds(size, 1);
}

// Everything between the version and the trailer. Returns the message that refuses the file, or nothing.
const char* ReadContents(ArchiveReader& in, SlotLayout layout, Project& project) {
    static constexpr char kRefusal[] = "Bad Project file.  Cannot load";
    SceneData& scene = project.scene;
    std::int32_t bookmarkCount = 0;
    TransferHeader(in, project.header, scene, bookmarkCount);
    // DecodeProject has already compared the header's checksums.
    in.Skip(sizeof(Checksums));
    if (bookmarkCount < 0 || bookmarkCount > kMaxBookmarks || !HoldsScene(in, scene, layout)) return kRefusal;
    if (ExceedsAvailableMemory(SceneArrayBytes(scene))) return kOutOfMemoryText;

    // The counts are checked by now, so a damaged one cannot ask for a huge allocation. The arrays
    // must have their sizes before the loops below, which read as many records as the arrays hold.
    AllocateSceneArrays(scene, true);
    for (ObjectRecord& object : scene.objects) object = ReadObjectRecord(in);
    ReadMaterials(in, layout, scene);
    ForEachMeshArray(scene, [&](auto& array) { in.ReadArray(array); });
    scene.bookmarks.resize(bookmarkCount);
    TransferBookmarks(in, scene.bookmarks);
    project.settings = ReadSettings(in);
    // Needs the layers that ReadMaterials has added: without them no name would be read.
    TransferLayerNames(in, scene);

    ClearUnsoundNormals(scene);
    RepairView(project.header.view);
    for (ViewBookmark& bookmark : scene.bookmarks) RepairView(bookmark.view);
    if (project.header.navigationMode > NavigationMode::MoveLights) project.header.navigationMode = {};
    // A failure of the reader in any step above is caught here, and the mesh is looked at only if
    // everything was read.
    return in.Ok() && IsSoundMesh(scene) ? nullptr : kRefusal;
}

}  // namespace

// Looks at the magic alone, so a project that is damaged or of a later version still counts as
// one, and a save may replace it. A file that cannot be opened does not count.
bool IsProjectFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && DecodeField(file.read(kMagicSize)) == kMagic;
}

QByteArray EncodeProject(const QRect& windowRect) {
    const SceneRecord& scene = g_Scene;
    // The whole file is held while it is made: as large as the mesh.
    const qint64 bytes = kHeaderSize + qint64{scene.objectCount} * kObjectRecordSize +
                         qint64{scene.vertexCount} * kBytesPerVertex + qint64{scene.faceCount} * kBytesPerFace +
                         (qint64{scene.materialCount} + 1) * MaterialRecordSize(SlotLayout::LongNames) + kTextBytes +
                         kTrailerSize;
    RequireAvailableMemory(bytes);
    const ProjectHeader header{.windowRect = windowRect,
                               .view = scene.View(),
                               .navigationMode = scene.navigationMode,
                               .wireAcceleration = scene.wireAcceleration,
                               .paintingWizard = scene.paintingWizard,
                               .cursorId = scene.cursorId,
                               .beepOnWarning = scene.beepOnWarning,
                               .useUndo = g_UseUndo,
                               .undoBufferSize = g_UndoBufferSize};
    // Not const, because TransferHeader takes it by a reference through which the reader fills it
    // in.
    std::int32_t bookmarkCount = scene.bookmarkCount();

    ArchiveWriter out;
    out.Reserve(bytes);
    out.Field(kMagic, kMagicSize);
    out.Field(kVersion, kVersionSize);
    TransferHeader(out, header, scene, bookmarkCount);
    AppendChecksums(out);

    for (const ObjectRecord& object : scene.objects) WriteObjectRecord(out, object);
    WriteMaterials(out, scene);
    ForEachMeshArray(scene, [&](const auto& array) { out.WriteArray(array); });
    TransferBookmarks(out, scene.bookmarks);
    WriteSettings(out);
    TransferLayerNames(out, scene);
    // Nothing may be written after these: DecodeProject looks for them in the last eight bytes.
    // They cover the header and its checksums as well.
    AppendChecksums(out);
    return out.Bytes();
}

std::variant<Project, QString> DecodeProject(QByteArrayView bytes) {
    const qsizetype sizeWithoutTrailer = bytes.size() - qsizetype{sizeof(Checksums)};
    // The whole file is checked before its magic, so a file of another kind is normally refused
    // with message 4, not 1.
    if (const char* message = CheckChecksums(bytes, sizeWithoutTrailer, "Bad Project file (4).  Cannot load",
                                             "Bad Project file (5).  Cannot load")) {
        return message;
    }
    // The reader ends where the trailer begins, so that no record can be read out of the
    // checksums.
    ArchiveReader in(bytes.first(sizeWithoutTrailer));
    if (in.ReadField(kMagicSize) != kMagic) return "Bad Project file. (1)  Cannot load";
    const QString version = in.ReadField(kVersionSize);
    // Compared as text, which orders versions rightly while their digits keep the same places.
    // This comes before the header's checksums, as a later version may have a header of another
    // length.
    if (version > kVersion) {
        return QString("VLM file is version %1\nThis version of Velmaris can only read files up to version V01.20")
            .arg(version);
    }
    if (const char* message = CheckChecksums(bytes, kHeaderSizeWithoutSums, "Bad Project file. (2)  Cannot load",
                                             "Bad Project file. (3)  Cannot load")) {
        return message;
    }

    // A version between the two, such as V01.10, has short names in its map slots but pcx layer
    // files.
    Project project{.layerExtension = version == kFirstVersion ? kFirstLayerExtension : kLayerExtension};
    if (const char* refusal =
            ReadContents(in, version == kVersion ? SlotLayout::LongNames : SlotLayout::ShortNames, project)) {
        return refusal;
    }
    return project;
}

void ApplyProject(Project project) {
    const ProjectHeader& header = project.header;
    // Assigns the SceneData part alone; the view and the preferences follow one by one. A new
    // header field must be added here, in TransferHeader and in EncodeProject. The window
    // rectangle is left to LoadProject, which hands it to its caller.
    static_cast<SceneData&>(g_Scene) = std::move(project.scene);
    g_Scene.View() = header.view;
    g_Scene.navigationMode = header.navigationMode;
    g_Scene.wireAcceleration = header.wireAcceleration;
    g_Scene.paintingWizard = header.paintingWizard;
    g_Scene.cursorId = header.cursorId;
    g_Scene.beepOnWarning = header.beepOnWarning;
    g_UseUndo = header.useUndo;
    g_UndoBufferSize = header.undoBufferSize;
    ApplySettings(std::move(project.settings));
}
