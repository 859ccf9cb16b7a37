// The scene: its mesh as parallel arrays, its objects and materials, and the state of the 3D view that shows it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <QString>

#include "scene/controller_prefs.h"
#include "scene/dib.h"
#include "scene/material.h"
#include "scene/view_block.h"

struct ObjectFlags {
    static constexpr std::uint8_t Mapped = 1;  // has texture coordinates
    static constexpr std::uint8_t Hidden = 2;  // not drawn
    static constexpr std::uint8_t Frozen = 4;  // not picked
};

struct FaceFlags {
    // The edge shows in the wire frame.
    static constexpr std::int16_t EdgeCA = 1;
    static constexpr std::int16_t EdgeBC = 2;
    static constexpr std::int16_t EdgeAB = 4;
    static constexpr std::int16_t AllEdges = EdgeCA | EdgeBC | EdgeAB;
    // The face straddles a seam of the map.
    static constexpr std::int16_t WrapU = 8;
    static constexpr std::int16_t WrapV = 16;
};

inline constexpr int kMaxObjectNameBytes = 16;

// An object is one run of the faces and one run of the vertices.
struct ObjectRecord {
    std::int32_t vertexCount = 0;
    std::int32_t faceCount = 0;
    std::int32_t firstFace = 0;
    std::int32_t firstVertex = 0;
    QString name;
    std::uint8_t flags = 0;

    bool operator==(const ObjectRecord&) const = default;
};

enum class NavigationMode : std::uint8_t { None, Rotate, ZoomDynamic, ZoomWindow, Pan, MoveLights };
enum class WarningKind { None = -1, Info, Question, Text };

inline constexpr std::int32_t kNoScene = -1;
inline constexpr int kMaxMaterials = 32767;  // faceMaterial has 16 bits
inline constexpr std::int32_t kArrowCursor = -1;

// One face array for each of x, y and z of each of the corners a, b and c: [corner][axis][face].
template <class T>
using CornerVectors = std::array<std::array<std::vector<T>, 3>, 3>;

// All that a load replaces.
struct SceneData {
    std::int32_t objectCount = kNoScene;
    std::int32_t vertexCount = 0;
    std::int32_t faceCount = 0;
    std::int32_t materialCount = 0;  // without the built-in material 0

    std::vector<ObjectRecord> objects;
    std::vector<MaterialRecord> materials;  // materialCount + 1
    std::vector<ViewBookmark> bookmarks;

    // For each vertex.
    std::vector<float> x, y, z;

    // For each face.
    std::vector<std::int32_t> vertexA, vertexB, vertexC;
    std::vector<std::int32_t> uA, vA, uB, vB, uC, vC;  // 16.16; may lie outside the map
    std::vector<float> normalX, normalY, normalZ;
    CornerVectors<float> cornerNormals;
    std::vector<std::int16_t> faceFlags;
    std::vector<std::int32_t> smoothing;  // compared for equality; 0: not smoothed
    std::vector<std::int16_t> faceMaterial;

    // Left by the last frame, for picking and for the refresh after a dab.
    std::vector<std::int32_t> screenX, screenY, screenDepth;  // for each vertex
    std::vector<std::uint8_t> faceDrawn;                      // the face was textured

    // Differs after every AllocateSceneArrays, so that an index built over the mesh can tell when it is out of date.
    std::uint64_t generation = 0;

    int bookmarkCount() const { return static_cast<int>(bookmarks.size()); }
    bool IsPaintable(int material) const {
        return material >= 0 && material < std::ssize(materials) && materials[material].paintable;
    }
};

struct SceneRecord : SceneData, ViewBlock {
    int viewWidth = 0;  // device pixels
    int viewHeight = 0;
    CDIB frameBuffer;
    std::uint8_t wireAcceleration = 1;  // the wire frame draws every n-th face

    NavigationMode navigationMode = NavigationMode::None;
    int mouseDownX = 0;
    int mouseDownY = 0;
    std::int32_t cursorId = kArrowCursor;

    bool paintingWizard = false;
    bool infoWindowShown = false;
    int warningMessageId = 0;
    WarningKind warningKind = WarningKind::None;
    std::int32_t beepOnWarning = 1;

    bool tabletActive = false;
    bool pressureEnabled = false;
    ControllerPrefs controllerPrefs;

    ViewBlock& View() { return *this; }
    const ViewBlock& View() const { return *this; }
};

extern SceneRecord g_Scene;
// True from the end of a successful load to the start of the next load.
extern bool g_SceneLoaded;

// Sizes every array for the four counts, which the caller has set and checked against its input, and zeroes it.
// Unless the caller brings its own (`keepMaterials`), material 0 becomes the built-in "Default".
void AllocateSceneArrays(SceneData& scene, bool keepMaterials);

void FreeScene(SceneData& scene);

enum class AllocFailure {
    General,
    Vertices,
    TextureCoordinates,
    PermanentVertices,
    FaceNormals,
    FaceVertices,
    Smoothing,
    FaceMaterials,
    Objects,
    UndoBuffer
};

// Tells the user which array did not fit in memory and ends the process.
[[noreturn]] void ReportAllocFailure(AllocFailure failure);
