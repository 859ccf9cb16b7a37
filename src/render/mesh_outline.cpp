/*
 * Turns the map coordinates of one material's faces into pixels and collects their visible edges
 * as lines. ToPixels treats u and v separately and records in `wrap` whether a second drawing is
 * due; AddEdges then filters and stores each drawing. One vector is filled, handed to the callback
 * and cleared over and over, so a receiver must use or copy the lines before it returns.
 */
#include "render/mesh_outline.h"

#include <algorithm>
#include <vector>

#include <QPainter>

#include "render/screen_face.h"
#include "render/seam.h"

namespace {

constexpr std::size_t kLinesPerBatch = 4096;
// Three edges, each drawn twice when the face reaches over an edge of the map.
constexpr std::size_t kMostLinesOfAFace = 6;

// The x, or the y, of a face's corners in the picture.
struct CornerPixels {
    std::array<std::int64_t, 3> values;
    std::int64_t wrap = 0;  // how far back the face's second drawing lies

    // Both ends count, since right() and bottom() of a QRect are the last pixels inside it. The
    // test uses the box round the corners, so a face can pass without touching the area.
    bool Reach(int first, int last) const {
        const auto [low, high] = std::ranges::minmax(values);
        return high >= first && low <= last;
    }
    CornerPixels Moved(std::int64_t distance) const {
        return {{values[0] + distance, values[1] + distance, values[2] + distance}, wrap};
    }
};

// `origin` is the pixel at which the coordinate is 0; `direction` is 1 or -1.
CornerPixels ToPixels(CornerCoordinates corners, bool flaggedAsSeam, int side, int origin, int direction) {
    CornerPixels pixels{};
    if (flaggedAsSeam && SpansSeam(corners)) {
        corners = CloseSeam(corners);
        pixels.wrap = side;
    }
    // 65536 stands for a whole side: with a side of 256, a corner at 16384 gives 64 for u and 256
    // - 64 = 192 for v.
    std::ranges::transform(corners, pixels.values.begin(),
                           [&](std::int64_t corner) { return origin + ((direction * side * corner) >> 16); });
    // A face with a negative corner moves on by one side, and its second drawing falls where it
    // was: with a side of 256, -10, 20 and 30 become 246, 276 and 286.
    if (std::ranges::min(pixels.values) >= 0) return pixels;
    pixels.wrap = side;
    return pixels.Moved(side);
}

void AddEdges(const CornerPixels& x, const CornerPixels& y, int flags, const QRect& area, std::vector<QLineF>& lines) {
    if (!x.Reach(area.left(), area.right()) || !y.Reach(area.top(), area.bottom())) return;
    const auto corner = [&](int i) {
        return QPointF(static_cast<qreal>(x.values[i]), static_cast<qreal>(y.values[i]));
    };
    if (flags & FaceFlags::EdgeAB) lines.emplace_back(corner(0), corner(1));
    if (flags & FaceFlags::EdgeBC) lines.emplace_back(corner(1), corner(2));
    if (flags & FaceFlags::EdgeCA) lines.emplace_back(corner(2), corner(0));
}

}  // namespace

void ForEachMeshOutline(const SceneData& scene, int material, QSize size, const QRect& area,
                        const std::function<void(std::span<const QLineF>)>& take) {
    std::vector<QLineF> lines;
    // The batch size is checked after a whole face, so up to 4095 + 6 lines can gather without a
    // reallocation.
    lines.reserve(kLinesPerBatch + kMostLinesOfAFace);
    const auto handOn = [&] {
        if (!lines.empty()) take(lines);
        lines.clear();
    };
    for (const ObjectRecord& object : scene.objects) {
        for (int face = object.firstFace; face < EndFaceOf(object); ++face) {
            if (scene.faceMaterial[face] != material) continue;
            const int flags = scene.faceFlags[face];
            const CornerPixels x = ToPixels({scene.uA[face], scene.uB[face], scene.uC[face]}, flags & FaceFlags::WrapU,
                                            size.width(), 0, 1);
            const CornerPixels y = ToPixels({scene.vA[face], scene.vB[face], scene.vC[face]}, flags & FaceFlags::WrapV,
                                            size.height(), size.height(), -1);
            AddEdges(x, y, flags, area, lines);
            // An axis without a wrap moves by 0 and keeps its place in the second drawing.
            if (x.wrap != 0 || y.wrap != 0) AddEdges(x.Moved(-x.wrap), y.Moved(-y.wrap), flags, area, lines);
            if (lines.size() >= kLinesPerBatch) handOn();
        }
    }
    handOn();
}

void DrawMesh(QPainter& painter, QRgb colour, const SceneData& scene, int material, QSize size, const QRect& area) {
    // Width 0 makes a cosmetic pen, which ignores the painter's scaling. QColor drops the alpha of
    // a QRgb, so the lines are opaque.
    painter.setPen(QPen(QColor(colour), 0));
    ForEachMeshOutline(scene, material, size, area, [&](std::span<const QLineF> lines) {
        painter.drawLines(lines.data(), static_cast<int>(lines.size()));
    });
}
