#include "formats/lightwave/lwo_projection.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "platform/paths.h"
#include "platform/text.h"
#include "scene/texture_position.h"

namespace {

enum class ProjectionKind { Planar, Cylindrical, Spherical };

struct LwoProjection {
    ProjectionKind kind;
    const LwoTextureBlock* texture;  // gives the centre, the size and the axis
};

// The textures that become maps, in the order in which they are asked for a projection.
constexpr std::array<std::pair<LwoTextureKind, MapType>, kMapTypeCount> kMapTextures = {{
    {LwoTextureKind::Colour, MapType::Colour},
    {LwoTextureKind::Bump, MapType::Bump},
    {LwoTextureKind::Transparency, MapType::Opacity},
    {LwoTextureKind::Luminosity, MapType::SelfIllum},
    {LwoTextureKind::Specular, MapType::Shininess},
}};

constexpr double kTurnsPerRadian = 0.15915494;
constexpr double kHalfTurnsPerRadian = 0.31830989;
// In whole maps. Leaves 16.16 room for the shifts that follow the projection.
constexpr double kMaxRepeats = 8192;
// A face whose u are at least this far apart lies across the seam, not across most of the map.
constexpr int kSeamSpread = 0xCCCD;

// One of u and v at the corners a, b and c.
using CornerValues = std::array<int, 3>;

std::optional<LwoProjection> ChooseLwoProjection(const LwoTextureBlock& texture) {
    if (texture.type == u"Planar Image Map") return {{ProjectionKind::Planar, &texture}};
    if (texture.type == u"Cylindrical Image Map") return {{ProjectionKind::Cylindrical, &texture}};
    if (texture.type == u"Spherical Image Map") return {{ProjectionKind::Spherical, &texture}};
    return std::nullopt;
}

std::optional<LwoProjection> NameMaps(const LwoSurfaceRecord& surface, MaterialRecord& material) {
    std::optional<LwoProjection> projection;
    for (const auto& [kind, type] : kMapTextures) {
        const LwoTextureBlock& texture = surface.textures[kind];
        if (texture.image.isEmpty() || texture.image == u"(none)") continue;
        material.Slot(type).mapName = TruncateText(FileNameOf(texture.image), kMaxMapNameBytes);
        if (!projection) projection = ChooseLwoProjection(texture);
    }
    return projection;
}

TexturePosition ToFixedPoint(double u, double v) {
    const auto fixed = [](double maps) {
        return static_cast<int>(std::clamp(maps, -kMaxRepeats, kMaxRepeats) * kWholeMap);
    };
    return {fixed(u), fixed(v)};
}

TexturePosition Project(const LwoVector& point, const LwoProjection& projection) {
    const LwoTextureBlock& texture = *projection.texture;
    // A size of 0, which is also what a texture without one has, counts as 1.
    const auto scaled = [&](int axis) {
        return (double{point[axis]} - texture.centre[axis]) / (texture.size[axis] != 0 ? texture.size[axis] : 1);
    };
    const double x = scaled(0);
    const double y = scaled(1);
    const double z = scaled(2);

    if (projection.kind == ProjectionKind::Planar) {
        if (texture.axisY) return ToFixedPoint(x + 0.5, z + 0.5);
        return ToFixedPoint((texture.axisX ? z : x) + 0.5, y + 0.5);
    }

    // The angle round the axis is that of (cosine, sine).
    const auto [along, sine, cosine] = texture.axisX   ? std::array{x, -y, -z}
                                       : texture.axisZ ? std::array{z, -y, x}
                                                       : std::array{y, z, x};
    const double u = std::atan2(sine, cosine) * kTurnsPerRadian + 0.75;
    if (projection.kind == ProjectionKind::Cylindrical) return ToFixedPoint(u, along + 0.5);
    return ToFixedPoint(u, std::atan2(along, std::hypot(sine, cosine)) * kHalfTurnsPerRadian + 0.5);
}

int RoundUpToWholeMaps(int distance) {
    return (distance + kWholeMap - 1) / kWholeMap * kWholeMap;
}

// Moves the face by whole maps until it touches the first.
void MoveOntoMap(CornerValues& values) {
    const auto [low, high] = std::ranges::minmax(values);
    for (int& value : values) {
        if (low > kWholeMap) value -= RoundUpToWholeMaps(low - kWholeMap);
        if (high < 0) value += RoundUpToWholeMaps(-high);
    }
}

void CloseSeam(CornerValues& us) {
    const auto [low, high] = std::ranges::minmax(us);
    if (high - low < kSeamSpread) return;
    for (int& u : us) {
        if (u < kWholeMap / 2) u += RoundUpToWholeMaps(high - low);
    }
}

void ProjectFace(int face, const LwoProjection& projection, SceneData& scene) {
    const std::array vertices = {scene.vertexA[face], scene.vertexB[face], scene.vertexC[face]};
    CornerValues us;
    CornerValues vs;
    for (int corner = 0; corner < 3; ++corner) {
        const int vertex = vertices[corner];
        const auto [u, v] = Project({scene.x[vertex], scene.y[vertex], scene.z[vertex]}, projection);
        us[corner] = u;
        // A map's top edge belongs to its last row, not to the first row of the next repeat.
        vs[corner] = v != 0 && v % kWholeMap == 0 ? v - 1 : v;
    }
    MoveOntoMap(vs);
    MoveOntoMap(us);
    if (projection.kind != ProjectionKind::Planar) CloseSeam(us);

    std::tie(scene.uA[face], scene.uB[face], scene.uC[face]) = std::tuple_cat(us);
    std::tie(scene.vA[face], scene.vB[face], scene.vC[face]) = std::tuple_cat(vs);
}

}  // namespace

void ApplyLwoTextures(std::span<const LwoSurfaceRecord> surfaces, SceneData& scene) {
    std::vector<std::optional<LwoProjection>> projections(scene.materials.size());
    for (int material = 1; material <= scene.materialCount; ++material) {
        projections[material] = NameMaps(surfaces[material - 1], scene.materials[material]);
    }
    for (int face = 0; face < scene.faceCount; ++face) {
        if (scene.faceMaterial[face] == 0) continue;
        const std::optional<LwoProjection>& projection = projections[scene.faceMaterial[face]];
        if (projection) ProjectFace(face, *projection, scene);
        scene.objects[0].flags = projection ? ObjectFlags::Mapped : 0;
    }
}
