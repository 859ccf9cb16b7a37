// Measures the memory that a very large project takes, and whether opening scenes again and again makes it grow. Fails
// when either is beyond its limit. Arguments: the models to open.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "formats/map_search.h"
#include "formats/mesh_import.h"
#include "formats/project.h"
#include "formats/project/layer_files.h"
#include "memory/process_memory.h"
#include "paint/brush_mask.h"
#include "paint/stroke.h"
#include "paint/undo.h"
#include "platform/paths.h"
#include "render/compositor.h"
#include "render/frame.h"
#include "render/normals.h"
#include "render/view_setup.h"
#include "sphere_scene.h"

namespace {

constexpr int kLargeMapSide = 4096;
// The limit is this many bytes for each byte of layers, plus the allowance: layers of 1000 MB may
// peak at 1250 + 200 = 1450 MB.
constexpr double kPeakPerLayerByte = 1.25;
constexpr double kPeakAllowance = 200;  // megabytes

// These rounds come before the first reading, so that what the process takes once and then keeps
// is not counted as growth.
constexpr int kSettlingRounds = 5;
constexpr int kRounds = 50;
constexpr double kGrowthAllowance = 1;  // megabytes

// Noise makes the largest layer files.
CDIB LargePlane(int bitsPerPixel) {
    // Static, so that each plane goes on with the sequence and no two layers start with the same
    // noise.
    static std::minstd_rand random;
    CDIB plane;
    Require(plane.Create(kLargeMapSide, kLargeMapSide, bitsPerPixel), "make a layer");
    std::generate_n(plane.bits(), plane.ByteCount(), [] { return static_cast<std::uint8_t>(random()); });
    return plane;
}

// Replaces the material's layers with noise of the large size: a composite for each map type, then
// colour layers until that stack holds kMaxLayers, the composite included. A colour layer with its
// alpha has 4 bytes a texel, so 4096 × 4096 × 4 bytes, or 67.1 MB.
void GiveLargeLayers(MaterialRecord& material) {
    material.layers = {};
    material.layerWidth = material.layerHeight = kLargeMapSide;
    for (const MapType type : kMapTypes) {
        material.layers[type].Append(LargePlane(MapInfo(type).bitsPerPixel), {}, kCompositeLayerName);
    }
    LayerStack& colour = material.layers[MapType::Colour];
    while (colour.layerCount() < kMaxLayers) colour.Append(LargePlane(24), LargePlane(8), "Noise");
    // The layers count from 0, so this is the index of the last one appended.
    material.currentLayer = {{kMaxLayers - 1}};
    CompositeLayers(material.LayerBounds(), material);
}

// Drags the tool across the middle of the view.
void UseTool(ToolId tool) {
    // The drag has 200 / 10 = 20 moves, each 10 pixels right and 10 down, and ends 200 pixels from
    // the centre both ways.
    constexpr int kReach = 200;
    constexpr int kStep = 10;
    g_PaintState.currentTool = tool;
    const QPoint centre(g_Scene.viewWidth / 2, g_Scene.viewHeight / 2);
    const ModelSurface surface;
    Stroke stroke(surface);
    stroke.Press({.point = centre});
    for (int step = kStep; step <= kReach; step += kStep) stroke.Move({.point = centre + QPoint(step, step)});
}

// Needs a loaded scene. The ring is allocated before the stroke because the check at the end looks
// for an undo step, which shows that the drag really painted something.
void ShowAndPaint() {
    AllocateUndoRing();
    ZoomExtents(g_Scene);
    RenderFrame(g_Scene);
    UseTool(ToolId::Brush);
    Require(IsUndoAvailable(), "paint");
}

// The old scene is freed before the load, so that the two are not held together and counted in the
// peak.
void OpenProject(const QString& path) {
    FreeScene(g_Scene);
    Require(LoadProject(path).has_value(), "open the project");
    ShowAndPaint();
}

// Gives back the path that SaveProject reports, and callers open that one and not the path they
// passed.
QString Save(const QString& path) {
    const std::optional<QString> saved = SaveProject(path, {});
    Require(saved.has_value(), "save the project");
    return *saved;
}

// Answers each question with its own proposal, so that models open with nobody at the screen.
struct AcceptProposals final : LayerQuestions {
    std::optional<BitmapTextureChoice> AskBitmapTexture(const MaterialRecord&,
                                                        const BitmapTextureChoice& proposal) override {
        return proposal;
    }
    std::optional<TexturemapSizeChoice> AskTexturemapSize(const MaterialRecord&,
                                                          const TexturemapSizeChoice& proposal) override {
        return proposal;
    }
};

void OpenModel(const QString& path) {
    AcceptProposals questions;
    FreeScene(g_Scene);
    Require(ImportMeshFile(path, ExtensionOf(path), g_Scene) && LoadMaterialMaps(g_Scene, questions), "open a model");
    // OpenProject has no such step after its load; an imported model gets its normals here, before
    // it is drawn.
    BuildNormals(g_Scene, false);
    ShowAndPaint();
}

// Compares the memory in use after the settling rounds with that after kRounds more. Each round
// opens every model and then the project, so both readings are taken with the same small scene
// loaded. With two models a round opens 3 scenes, and the line printed says 150.
bool MeasureGrowth(const QString& projectPath, const QStringList& models) {
    LoadSphereScene(kSphereSegments);
    const QString project = Save(projectPath);
    const auto openAll = [&](int rounds) {
        for (int round = 0; round < rounds; ++round) {
            std::ranges::for_each(models, OpenModel);
            OpenProject(project);
        }
        return Megabytes("VmRSS");
    };
    const double settled = openAll(kSettlingRounds);
    const double last = openAll(kRounds);
    std::printf("Opening %d scenes: %.1f MB before, %.1f MB after\n", kRounds * static_cast<int>(models.size() + 1),
                settled, last);
    return last <= settled + kGrowthAllowance;
}

// VmHWM never falls by itself, so the peak covers everything that the process has done so far, the
// making of the layers included.
bool MeasurePeak(const QString& projectPath) {
    GiveLargeLayers(LoadSphereScene(kSphereSegments));
    const QString project = Save(projectPath);
    g_BrushSizeIndex = kBrushSizeCount;
    OpenProject(project);
    g_PaintState.fillMode = FillMode::All;
    UseTool(ToolId::Fill);
    // Saves over the project just opened, so that the peak takes in a save with the painted layers
    // in memory.
    Save(project);

    const double layers = static_cast<double>(LayerBytes(g_Scene)) / kMegabyte;
    const double limit = kPeakPerLayerByte * layers + kPeakAllowance;
    const double peak = Megabytes("VmHWM");
    std::printf("Layers of %.0f MB loaded, painted and saved: peak %.0f MB, limit %.0f MB\n", layers, peak, limit);
    return peak <= limit;
}

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QTemporaryDir folder;
    // Growth comes first: memory left over from the large layers would blur its small allowance.
    // Both measurements run before the verdict, so both lines are printed even when the first is
    // beyond its limit.
    const bool steady = MeasureGrowth(folder.filePath("small.vlm"), QCoreApplication::arguments().mid(1));
    const bool withinLimit = MeasurePeak(folder.filePath("large.vlm"));
    return steady && withinLimit ? EXIT_SUCCESS : EXIT_FAILURE;
}
