/*
 * Sets up a small, repeatable program for the fuzz targets and acts the user's part on whatever a
 * reader let through. The Workbench constructor resets the global state; after that the Try
 * functions, ShowSquare and PaintAcrossView work on g_Scene and g_PaintState directly. Painting
 * depends on the frame drawn last and on an undo ring, so those that load or show a scene first
 * allocate the ring and then draw. Any broken expectation ends in Require.
 */
#include "fuzz/workbench.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>

#include "formats/project/project_file.h"
#include "paint/library_selection.h"
#include "paint/stroke.h"
#include "paint/undo.h"
#include "render/frame.h"
#include "render/view_setup.h"
#include "render/wireframe.h"
#include "scene/dib_files.h"
#include "support/program_state.h"
#include "support/test_scenes.h"

namespace {

// Small, for the sake of speed, and odd, so that rows are padded.
constexpr QSize kView(37, 29);
constexpr QSize kLayerSize(13, 11);

constexpr int kMaxUndoMegabytes = 1;
constexpr int kEntriesTried = 2;
constexpr int kStrokeSteps = 4;

QByteArray NoisePicture(QSize size, int bitsPerPixel) {
    CDIB image;
    Require(image.Create(size.width(), size.height(), bitsPerPixel), "there is memory for a picture");
    FillWithNoise(image, 1);
    return EncodeDib(image, ImageFileType::Pcx).contents.value();
}

QString MakeFolder() {
    static const QTemporaryDir folder;
    PutFile(folder.filePath("a.pcx"), NoisePicture({7, 5}, 24));
    PutFile(folder.filePath("b.pcx"), NoisePicture({4, 9}, 8));
    return folder.path();
}

// Leaves g_RenderLevel at the level drawn. Wireframe levels take a second step, as their lines go
// through a painter and not into the frame alone.
void Draw(RenderLevel level) {
    g_RenderLevel = level;
    RenderFrame(g_Scene);
    if (!IsWireFrame(level)) return;
    QImage window(kView, QImage::Format_RGB32);
    QPainter painter(&window);
    DrawWireframe(g_Scene, painter);
}

// The size is only ever lowered, so a smaller one set by the input is still tried.
void StartUndo() {
    g_UndoBufferSize = std::min(g_UndoBufferSize, kMaxUndoMegabytes);
    AllocateUndoRing();
}

template <class Record>
void SelectFromEnd(int place) {
    // Place 0 is the last entry. In a table of one entry, place 1 would give -1 and is held at 0.
    SelectEntry<Record>(std::max(CurrentLibrary<Record>().Count() - 1 - place, 0));
}

}  // namespace

Workbench::Workbench() {
    // Static, so the pictures are written once and serve every later Workbench in the process.
    static const QString folder = MakeFolder();
    QDir::setCurrent(folder);
    // The reset must come before the settings below, which it would otherwise undo, and the frame
    // buffer last, as it takes its size from the view.
    ResetProgramState();
    SetMapPaths({folder});
    g_PaintState.paintLibraryPath = folder + "/Paints.Dat";
    g_Scene.viewWidth = kView.width();
    g_Scene.viewHeight = kView.height();
    ResizeFrameBuffer(g_Scene);
}

std::optional<BitmapTextureChoice> Workbench::AskBitmapTexture(const MaterialRecord&, const BitmapTextureChoice&) {
    return BitmapTextureChoice{.size = kLayerSize};
}

std::optional<TexturemapSizeChoice> Workbench::AskTexturemapSize(const MaterialRecord&, const TexturemapSizeChoice&) {
    using enum MapPlacement;
    return TexturemapSizeChoice{kLayerSize, {{Tile, Decal, Scale, Tile, Decal}}};
}

// Unlike assert, this still works with NDEBUG defined, so a condition may do real work, as the one
// in PutFile does.
void Require(bool holds, const char* claim) {
    if (holds) return;
    std::fprintf(stderr, "Not true: %s\n", claim);
    std::abort();
}

// A relative path lands in the Workbench's folder. Old contents are replaced, and the file is
// closed on return, so a reader can open it at once.
QString PutFile(const QString& path, QByteArrayView contents) {
    QFile file(path);
    Require(file.open(QIODevice::WriteOnly) && file.write(contents.toByteArray()) == contents.size(),
            "the input can be written to a file");
    return path;
}

void ShowSquare() {
    MaterialRecord& material = LoadSquareScene(kLayerSize.width(), kLayerSize.height());
    for (const MapType type : kMapTypes) AddLayer(material, type, 200, 100);
    StartUndo();
    ZoomExtents(g_Scene);
    Draw(g_StillRenderLevel);
}

void PaintAcrossView() {
    g_PaintState.currentTool = ToolId::Brush;
    const ModelSurface surface;
    Stroke stroke(surface);
    stroke.Press({});
    for (int step = 1; step < kStrokeSteps; ++step) {
        // With the view of 37 by 29, the three moves go to (9, 7), (19, 15) and (28, 22), all
        // inside it.
        stroke.Move({.point = QPoint(kView.width(), kView.height()) * step / kStrokeSteps});
    }
    UndoStep(UndoExtent::Stroke);
}

void TryBrushesAndPaints() {
    for (int place = 0; place < kEntriesTried; ++place) {
        SelectFromEnd<BrushRecord>(place);
        SelectFromEnd<PaintRecord>(place);
        PaintAcrossView();
    }
}

void TryScene() {
    using enum RenderLevel;
    g_SceneLoaded = true;
    StartUndo();
    // The still level comes last, so that the stroke below works on that frame.
    for (const RenderLevel level : {WireFrame, FlatShaded, FlatTextured, SmoothTextured, g_StillRenderLevel}) {
        Draw(level);
    }
    PaintAcrossView();
    Require(std::holds_alternative<Project>(DecodeProject(EncodeProject({}))), "a saved scene opens again");
}
