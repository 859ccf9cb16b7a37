#include "fuzz/fuzz_targets.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QtEndian>

#include "formats/host_block.h"
#include "formats/lightwave/lwo_import.h"
#include "formats/map_search.h"
#include "formats/project/layer_files.h"
#include "formats/project/project_file.h"
#include "formats/studio/studio_import.h"
#include "fuzz/workbench.h"
#include "library/library_files.h"
#include "library/preferences_file.h"
#include "paint/floater_block.h"
#include "paint/floater_preview.h"
#include "paint/library_selection.h"
#include "paint/undo.h"
#include "platform/bytes.h"
#include "platform/pcx.h"
#include "render/frame.h"
#include "render/normals.h"
#include "render/view_setup.h"
#include "scene/dib_files.h"

namespace {

constexpr qsizetype kProjectHeaderSize = 140;
constexpr qsizetype kChecksumsSize = 8;
// A few bytes of a project can ask for gigabytes of layers, which would only slow the search down.
constexpr qint64 kMaxLayerBytes = 1 << 20;

// Pointers into the block wrap round.
constexpr std::uint32_t kHostBaseAddress = 0xFFFFFF00;

void TryModel() {
    ZoomExtents(g_Scene);
    TryScene();
}

bool FuzzStudio(QByteArrayView input) {
    Workbench bench;
    if (!Import3ds(input, g_Scene) || !LoadMaterialMaps(g_Scene, bench)) return false;
    BuildNormals(g_Scene, false);
    TryModel();
    return true;
}

bool FuzzLightWave(QByteArrayView input) {
    Workbench bench;
    if (!ImportLwo(input, g_Scene) || !LoadMaterialMaps(g_Scene, bench)) return false;
    TryModel();
    return true;
}

// Writes the sum and the exclusive or of the first `size` bytes' words after them, if there is room.
void CorrectChecksums(QByteArray& file, qsizetype size) {
    if (size < 0 || size + kChecksumsSize > file.size()) return;
    std::uint32_t sums[2] = {};
    for (qsizetype offset = 0; offset + 4 <= size; offset += 4) {
        const auto word = qFromLittleEndian<std::uint32_t>(file.constData() + offset);
        sums[0] += word;
        sums[1] ^= word;
    }
    qToLittleEndian<std::uint32_t>(sums, 2, file.data() + size);
}

// Every layer file is missing, and is made up for.
bool FuzzProject(QByteArrayView input) {
    const Workbench bench;
    QByteArray file = input.toByteArray();
    CorrectChecksums(file, kProjectHeaderSize);
    CorrectChecksums(file, file.size() - kChecksumsSize);
    std::variant<Project, QString> result = DecodeProject(file);
    auto* project = std::get_if<Project>(&result);
    if (!project || LayerBytes(project->scene) > kMaxLayerBytes) return false;
    if (LoadLayerFiles(project->scene, QDir(), project->layerExtension) != LayerFilesRead::Read) return false;
    ApplyProject(std::move(*project));
    TryScene();

    // The stored view may show nothing to paint on.
    if (!g_Scene.bookmarks.empty()) g_Scene.View() = g_Scene.bookmarks.back().view;
    ZoomExtents(g_Scene);
    RenderFrame(g_Scene);
    TryBrushesAndPaints();
    return true;
}

// Other kinds of PCX file go to the imaging library, which is not ours to fuzz.
bool FuzzPcx(QByteArrayView input) {
    if (!ReadPcxHeader(input)) return false;
    const Workbench bench;
    if (ImgDecode(input).isNull()) return false;
    for (const int bitsPerPixel : {8, 24}) {
        CDIB layer;
        CDIB again;
        Require(LoadImageIntoDib(layer, PutFile("input", input), bitsPerPixel) == DibRead::Read,
                "a picture can be a layer");
        const QString saved = PutFile("input", EncodeDib(layer, ImageFileType::Pcx).contents.value());
        Require(LoadImageIntoDib(again, saved, bitsPerPixel) == DibRead::Read && again == layer,
                "a saved layer reads back the same");
    }
    return true;
}

bool FuzzBrushBmp(QByteArrayView input) {
    const Workbench bench;
    CDIB image;
    if (!image.LoadBrushBmp(input)) return false;
    BrushRecord& brush = g_PaintState.currentBrush();
    brush.Brush_Type = BrushType::Bitmap;
    for (int row = 0; row < kBrushHeadSide; ++row) {
        std::copy_n(image.Row(row), kBrushHeadSide, &brush.BrushHead[row * kBrushHeadSide]);
    }
    ShowSquare();
    SelectEntry<BrushRecord>(0);
    PaintAcrossView();
    return true;
}

// Reads the file, merges it and writes over it.
template <class Record>
bool UseLibraryFile(QByteArrayView contents) {
    const QString path = PutFile("input", contents);
    LibraryTable<Record>& table = CurrentLibrary<Record>();
    if (!ReadLibrary(table, path)) return false;
    LibraryTable<Record> merged;
    MergeLibraryEntries(merged, ListLibraryFile<Record>(path));
    if (WriteLibrary(merged, path)) {
        Require(std::ssize(ListLibraryFile<Record>(path)) == merged.Count() - 1, "a saved library has every entry");
    }
    return true;
}

// One file serves as both libraries, so that its brushes meet its paints.
bool FuzzLibrary(QByteArrayView input) {
    const Workbench bench;
    const bool hasBrushes = UseLibraryFile<BrushRecord>(input);
    const bool hasPaints = UseLibraryFile<PaintRecord>(input);
    if (!hasBrushes && !hasPaints) return false;
    ShowSquare();
    TryBrushesAndPaints();
    return true;
}

// No preferences file is refused.
bool FuzzPreferences(QByteArrayView input) {
    const Workbench bench;
    QDir().mkpath(QFileInfo(PreferencesPath()).path());
    PutFile(PreferencesPath(), input);
    LoadPreferences();
    SavePreferences();
    ShowSquare();
    TryScene();
    return true;
}

// The last bytes also say what the user does with the floater.
bool FuzzClipboard(QByteArrayView input) {
    constexpr int kChoicesSize = 8;
    const Workbench bench;
    FloaterPlanes planes;
    if (ReadFloaterBlock(input, planes) != BlockResult::Ok) return false;
    Require(input.startsWith(WriteFloaterBlock(planes)), "a pasted floater is copied as it came");
    ShowSquare();
    ReplaceFloater(std::move(planes), FloaterState::Pasted);

    ByteReader choices(input.last(kChoicesSize));
    const auto choose = [&](int count) { return choices.Read<std::uint16_t>() % count; };
    g_FloaterAngle = choose(360);
    g_FloaterScaleX = 1 + choose(kMaxFloaterScale);
    g_FloaterScaleY = 1 + choose(kMaxFloaterScale);
    const MaterialRecord& material = g_Scene.materials[1];
    const int texel = choose(material.layerWidth * material.layerHeight);
    PlaceFloater(1, {texel % material.layerWidth, texel / material.layerWidth});
    DropFloater();
    UndoStep(UndoExtent::Stroke);
    return true;
}

bool UseHostBlock(QByteArrayView block, HostKind kind) {
    Workbench bench;
    std::variant<HostScene, HostSceneFault> scene = ReadHostScene(block, kHostBaseAddress, kind);
    if (!std::holds_alternative<HostScene>(scene) ||
        !BuildSceneFromHost(g_Scene, std::get<HostScene>(std::move(scene)), bench)) {
        return false;
    }
    TryModel();
    return WriteHostMaterials(g_Scene, 0).has_value();
}

// The second kind of host sends all that the first does, and more.
bool FuzzHostBlock(QByteArrayView input) {
    if (!UseHostBlock(input, HostKind::MaxHost)) return false;
    UseHostBlock(input, HostKind::SIHost);
    return true;
}

constexpr FuzzTarget kTargets[] = {
    {"studio", FuzzStudio},           {"lightwave", FuzzLightWave},
    {"project", FuzzProject},         {"pcx", FuzzPcx},
    {"brush_bmp", FuzzBrushBmp},      {"library", FuzzLibrary},
    {"preferences", FuzzPreferences}, {"clipboard", FuzzClipboard},
    {"host_block", FuzzHostBlock},
};

}  // namespace

std::span<const FuzzTarget> FuzzTargets() {
    return kTargets;
}
