// The orthographic projection from model coordinates to pixels and depths.
#pragma once

#include <QRect>

#include "scene/scene.h"

template <class T>
struct Vector3 {
    T x = 0;
    T y = 0;
    T z = 0;
};

// A turn about the x axis, then about y, then about z.
struct Rotation {
    float sinX = 0, cosX = 1;
    float sinY = 0, cosY = 1;
    float sinZ = 0, cosZ = 1;

    Vector3<float> Rotate(float x, float y, float z) const {
        const float y1 = y * cosX - z * sinX;
        const float z1 = y * sinX + z * cosX;
        const float x2 = x * cosY - z1 * sinY;
        return {x2 * cosZ - y1 * sinZ, x2 * sinZ + y1 * cosZ, x * sinY + z1 * cosY};
    }
};

// The angles count kFullTurn to a turn.
Rotation RotationOf(std::int32_t aboutX, std::int32_t aboutY, std::int32_t aboutZ);

struct ViewTransform : Rotation {
    int centreX = 0;
    int centreY = 0;
    float zoom = 1;
    float panX = 0;
    float panY = 0;
    float modelScale = 1;

    // Pixels rightward and downward, and z-buffer steps toward the viewer; not yet truncated.
    Vector3<float> Project(float x, float y, float z) const {
        const Vector3<float> turned = Rotate(x, y, z);
        return {(turned.x + panX) * zoom + static_cast<float>(centreX),
                (turned.y + panY) * zoom + static_cast<float>(centreY), turned.z * modelScale};
    }
};

// Projected values are held within plus and minus this, which keeps the rasteriser's arithmetic within 64 bits.
inline constexpr int kMaxScreenCoordinate = 1 << 24;

// Truncates toward zero. Values beyond plus or minus `limit` give that limit, and so does one that is not a number.
inline int TruncateWithin(float value, float limit) {
    const float raised = value > -limit ? value : -limit;
    return static_cast<int>(raised < limit ? raised : limit);
}

// The last projection.
inline ViewTransform g_ViewTransform;
// The box round the vertices as last projected, right() and bottom() included. Not valid when there is no vertex.
inline QRect g_FrameBounds;

// Sets screenX, screenY and screenDepth of every vertex, g_ViewTransform and g_FrameBounds.
void TransformVertices(SceneRecord& scene);
