/*
 * Draws the marked edges of a sample of the faces of each visible object as plain lines. A face
 * that is sampled and passes the facing test gives its edges to one vector, which goes to the
 * painter whenever a batch is full and once more at the end.
 */
#include "render/wireframe.h"

#include <vector>

#include <QPainter>

#include "render/screen_face.h"
#include "scene/preferences.h"

namespace {

constexpr int kDarkestGreyForBlackLines = 128;
constexpr std::size_t kLinesPerBatch = 4096;

void AddEdges(const ScreenFace& face, int flags, std::vector<QLine>& lines) {
    if (flags & FaceFlags::EdgeAB) lines.emplace_back(face.a, face.b);
    // Fast drawing keeps edge AB alone, so a face gives at most one line.
    if (g_FastDraw) return;
    if (flags & FaceFlags::EdgeBC) lines.emplace_back(face.b, face.c);
    if (flags & FaceFlags::EdgeCA) lines.emplace_back(face.c, face.a);
}

}  // namespace

void DrawWireframe(const SceneRecord& scene, QPainter& painter) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(g_BackgroundColour >= kDarkestGreyForBlackLines ? Qt::black : Qt::white, 0));

    std::vector<QLine> lines;
    const auto drawLines = [&] {
        painter.drawLines(lines.data(), static_cast<int>(lines.size()));
        lines.clear();
    };
    // Starts at 1 so that the first face is taken, and runs on across objects. With
    // wireAcceleration 3, faces 0, 3 and 6 in walking order are taken.
    int wireCountdown = 1;
    for (const ObjectRecord& object : scene.objects) {
        if (object.flags & ObjectFlags::Hidden) continue;
        for (int face = object.firstFace; face < EndFaceOf(object); ++face) {
            if (--wireCountdown > 0) continue;
            wireCountdown = scene.wireAcceleration;
            const ScreenFace corners(scene, face);
            if (g_ForceTwoSided || corners.Facing() > 0) AddEdges(corners, scene.faceFlags[face], lines);
            if (lines.size() >= kLinesPerBatch) drawLines();
        }
    }
    drawLines();
    painter.restore();
}
