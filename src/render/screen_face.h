// A face as the last projection left it on the screen.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include <QRect>

#include "scene/scene.h"

// The face after the object's last one.
inline int EndFaceOf(const ObjectRecord& object) {
    return object.firstFace + object.faceCount;
}

// Of the corners a, b and c.
inline std::array<std::int32_t, 3> VerticesOf(const SceneData& scene, int face) {
    return {scene.vertexA[face], scene.vertexB[face], scene.vertexC[face]};
}

struct ScreenFace {
    QPoint a, b, c;

    ScreenFace(const SceneData& scene, int face) {
        const auto pixel = [&](int vertex) { return QPoint(scene.screenX[vertex], scene.screenY[vertex]); };
        a = pixel(scene.vertexA[face]);
        b = pixel(scene.vertexB[face]);
        c = pixel(scene.vertexC[face]);
    }

    // Positive for a front face, 0 for one seen edge-on.
    std::int64_t Facing() const {
        return std::int64_t{a.x() - b.x()} * (c.y() - b.y()) + std::int64_t{c.x() - b.x()} * (b.y() - a.y());
    }

    // With right() and bottom() on a corner.
    QRect Box() const {
        return {QPoint(std::min({a.x(), b.x(), c.x()}), std::min({a.y(), b.y(), c.y()})),
                QPoint(std::max({a.x(), b.x(), c.x()}), std::max({a.y(), b.y(), c.y()}))};
    }
};
