/*
 * Draws a scene face by face in plain 64-bit arithmetic, to give the pixels, depths and drawn
 * faces that the real renderer is compared with. RenderReference passes the faces of objects that
 * are not hidden to DrawFace, which culls them, sorts their corners by height and hands them to
 * DrawTriangle. That works out the spans directly from the edges, and DrawPixel tests depth and
 * lights the texel. Light levels, seams and rounding depend on the globals and on the order of the
 * operations, so a rearranged formula can change the result.
 */
#include "render/reference_renderer.h"

#include <algorithm>
#include <cmath>
#include <valarray>

namespace {

using Wide = std::int64_t;

// Everything that is stepped along an edge or a span.
enum { X, Z, U, V, I, NX, NY, NZ, SCALED_NZ, DIFFUSE_NZ, kQuantityCount };
using Quantities = std::valarray<Wide>;

// A projected corner: y in whole pixels, and the stepped quantities, of which X and Z have 16
// fractional bits.
struct Corner {
    Wide y;
    Quantities at;
};

// The remainder in C++ takes the sign of the value, so -1 with a period of 4 gives -1 first and 3
// after the period is added.
Wide Modulo(Wide value, Wide period) {
    return (value % period + period) % period;
}

// Turns the vector about x, then y, then z, each turn working on the result of the one before. A
// full turn has 1024 steps, and the mask brings negative angles into range: -256 becomes 768.
std::array<float, 3> ToLightSpace(const ViewBlock& view, float x, float y, float z) {
    const auto sineAndCosine = [](int angle) {
        const double radians = static_cast<float>(angle & 0x3FF) * 0.0061359377F;
        return std::pair(static_cast<float>(std::sin(radians)), static_cast<float>(std::cos(radians)));
    };
    const auto [sinA, cosA] = sineAndCosine(view.lightA);
    const auto [sinB, cosB] = sineAndCosine(view.lightB);
    const auto [sinC, cosC] = sineAndCosine(view.lightC);
    const float y1 = y * cosA - z * sinA;
    const float z1 = z * cosA + y * sinA;
    const float x2 = x * cosB - z1 * sinB;
    return {x2 * cosC - y1 * sinC, y1 * cosC + x2 * sinC, z1 * cosB + x * sinB};
}

// Only the z part in light space counts. With ambient 0x2000, diffuse 0x8000 and z of -0.5, t is
// -0x4000: dual light gives 0x6000, single light stays at the ambient 0x2000.
Wide Intensity(const ViewBlock& view, float x, float y, float z) {
    const auto t = static_cast<Wide>(static_cast<float>(g_DiffuseLevel) * ToLightSpace(view, x, y, z)[2]);
    if (g_DualLight) return g_AmbientLevel + std::abs(t);
    return t >= 0 ? g_AmbientLevel + t : g_AmbientLevel;
}

// A spread over about four fifths of the map is taken to cross the seam. It is rounded up to whole
// maps and added to the coordinates in the lower half: 0xF000, 0xF000, 0x1000 has a spread of
// 0xE000, so 0x1000 becomes 0x11000. A spread that is already a whole number of maps stays as it
// is.
std::array<Wide, 3> SeamFixed(std::array<Wide, 3> coordinates, bool wraps) {
    Wide spread = std::ranges::max(coordinates) - std::ranges::min(coordinates);
    if (!wraps || spread <= 0xCCCC) return coordinates;
    if (spread & 0xFFFF) spread = (spread + 0x10000) & ~Wide{0xFFFF};
    for (Wide& coordinate : coordinates) coordinate += coordinate < 0x8000 ? spread : 0;
    return coordinates;
}

// Tilts the normal by the height steps to the left and upper neighbours, which wrap round at the
// map's border, and normalises it. A normal of (0, 0, 32768) with dx of 96 becomes (-24576, 0,
// 32768), of length 40960, and keeps about 0.8 of the diffuse light. Where the map is flat, the
// stepped normal is used without normalising.
Wide BumpedIntensity(const CDIB& bump, int tx, int ty, const Quantities& at) {
    const int b = *bump.Texel(tx, ty);
    const int dx = b - *bump.Texel(tx == 0 ? bump.width() - 1 : tx - 1, ty);
    const int dy = b - *bump.Texel(tx, ty == 0 ? bump.height() - 1 : ty - 1);
    // nz × 32768 and the product of the diffuse level and nz have been stepped as values of their own, beside nz.
    Wide lit = at[DIFFUSE_NZ];
    if (dx != 0 || dy != 0) {
        // Dual light takes the absolute value further down, so for a normal facing away the tilt
        // is reversed as well.
        const int sign = g_DualLight && at[NZ] < 0 ? 1 : -1;
        const Wide nx = at[NX] + sign * 256 * dx;
        const Wide ny = at[NY] + sign * 256 * dy;
        const auto n = static_cast<Wide>(std::sqrt(static_cast<long double>(nx * nx + ny * ny + at[NZ] * at[NZ])));
        lit = (n == 0 ? 0 : at[SCALED_NZ] / n) * g_DiffuseLevel;
    }
    if (g_DualLight) return g_AmbientLevel + (std::abs(lit) >> 15);
    return g_AmbientLevel + std::max<Wide>(lit >> 15, 0);
}

class Reference {
public:
    Reference(const SceneRecord& scene, int level) : scene_(scene), level_(level) {
        if (!frame.pixels.Create24(scene.viewWidth, scene.viewHeight)) std::abort();
        frame.pixels.Fill(g_BackgroundColour);
        // This is the lowest 16-bit depth, and greater depths are nearer, so whatever lies above
        // it is drawn over the background.
        frame.depths.assign(static_cast<std::size_t>(scene.viewWidth) * scene.viewHeight, -32768);
        frame.faceDrawn.assign(scene.faceCount, 0);
    }

    void DrawFace(int face) {
        material_ = &scene_.materials[scene_.faceMaterial[face]];
        textured_ = level_ >= 2 && material_->paintable;
        Corner t = CornerOf(face, 0), m = CornerOf(face, 1), b = CornerOf(face, 2);
        const Wide xa = t.at[X] >> 16, xb = m.at[X] >> 16, xc = b.at[X] >> 16;
        // Must be computed before the corners are sorted, which loses the winding. For corners (0,
        // 0), (0, 8), (8, 0) it is 64, a front face. Level 1 also lets through faces whose cross
        // product is zero.
        const Wide cross = (xa - xb) * (b.y - m.y) + (xc - xb) * (m.y - t.y);
        if (!g_ForceTwoSided && (level_ == 1 ? cross < 0 : cross <= 0)) return;
        if (std::max({xa, xb, xc}) < 0 || std::min({xa, xb, xc}) > scene_.viewWidth) return;
        if (std::max({t.y, m.y, b.y}) < 0 || std::min({t.y, m.y, b.y}) > scene_.viewHeight - 1) return;
        if (m.y < t.y) std::swap(t, m);
        if (b.y < t.y) std::swap(t, b);
        if (b.y < m.y) std::swap(m, b);
        // A face without height has no rows and would make the slope of its long edge divide by
        // zero.
        if (b.y == t.y) return;
        // Records that a textured face got past the culling, whether or not one of its pixels wins
        // the depth test. Untextured faces stay 0.
        frame.faceDrawn[face] = textured_;
        DrawTriangle(t, m, b);
    }

    ReferenceFrame frame;

private:
    Corner CornerOf(int face, int corner) const {
        const SceneRecord& s = scene_;
        const int vertex = std::array{s.vertexA[face], s.vertexB[face], s.vertexC[face]}[corner];
        const auto& [nx, ny, nz] = s.cornerNormals[corner];
        Quantities at(kQuantityCount);
        at[X] = s.screenX[vertex] * Wide{65536};
        at[Z] = s.screenDepth[vertex] * Wide{65536};
        // The seam is judged from the three corners together, and then this corner's value is
        // taken. Multiplying by the layer width turns map units into texels with 16 fractional
        // bits: 0x8000 on a map 8 wide is 0x40000, texel 4.
        at[U] = SeamFixed({s.uA[face], s.uB[face], s.uC[face]}, s.faceFlags[face] & 8)[corner] * material_->layerWidth;
        at[V] =
            SeamFixed({s.vA[face], s.vB[face], s.vC[face]}, s.faceFlags[face] & 16)[corner] * material_->layerHeight;
        at[I] = level_ <= 2 ? Intensity(s, s.normalX[face], s.normalY[face], s.normalZ[face])
                            : Intensity(s, nx[face], ny[face], nz[face]);
        const auto turned = ToLightSpace(s, nx[face], ny[face], nz[face]);
        for (int axis = 0; axis < 3; ++axis) at[NX + axis] = static_cast<Wide>(32768 * turned[axis]);
        at[SCALED_NZ] = at[NZ] * 32768;
        at[DIFFUSE_NZ] = g_DiffuseLevel * at[NZ];
        return {s.screenY[vertex], at};
    }

    void DrawTriangle(const Corner& t, const Corner& m, const Corner& b) {
        // Divides before multiplying, so that a row gets what repeated adding of a truncated step
        // would give: 10 over 3 rows steps by 3 and reaches 9. The explicit return type makes
        // valarray evaluate its expression before the temporaries are gone.
        const auto slope = [](const Corner& from, const Corner& to) -> Quantities {
            return (to.at - from.at) / (to.y - from.y);
        };
        const auto edgeAt = [&](const Corner& from, const Corner& to, Wide y) -> Quantities {
            return from.at + slope(from, to) * (y - from.y);
        };
        // The span at the middle corner's height gives one step per pixel for the whole triangle.
        // If that corner lies left, both the differences and w are negative, and their quotient
        // still steps to the right.
        const Quantities across = m.at - edgeAt(t, b, m.y);
        const Wide w = across[X] >> 16;
        const Quantities step = w == 0 ? Quantities(kQuantityCount) : Quantities(across / w);
        // With a flat top the edge from t to m has no slope to compare, so the sign of the width
        // decides.
        const bool middleIsLeft = m.y > t.y ? slope(t, b)[X] >= slope(t, m)[X] : w < 1;

        for (int y = 0; y < scene_.viewHeight; ++y) {
            // The bottom row is left out, as is the right end of a span, so triangles that share
            // an edge do not both fill it. It also keeps the edge from m to b from being used when
            // it has no height.
            if (y < t.y || y >= b.y) continue;
            Quantities left = edgeAt(t, b, y);
            Quantities right = y < m.y ? edgeAt(t, m, y) : edgeAt(m, b, y);
            if (middleIsLeft) std::swap(left, right);
            for (int x = 0; x < scene_.viewWidth; ++x) {
                if (x >= left[X] >> 16 && x < right[X] >> 16) DrawPixel(x, y, left + step * (x - (left[X] >> 16)));
            }
        }
    }

    void DrawPixel(int x, int y, const Quantities& at) {
        std::int16_t& entry = frame.depths[y * scene_.viewWidth + x];
        // Equal depth keeps the face that was drawn first, which makes the order of the objects
        // matter.
        if (entry >= static_cast<std::int16_t>(at[Z] >> 16)) return;
        entry = static_cast<std::int16_t>(at[Z] >> 16);

        Wide light = at[I];
        std::array<Wide, 3> colour = {material_->colour & 0xFF, material_->colour >> 8 & 0xFF, material_->colour >> 16};
        if (textured_) {
            const int tx = static_cast<int>(Modulo(at[U], Wide{material_->layerWidth} << 16) >> 16);
            const int ty = static_cast<int>(Modulo(at[V], Wide{material_->layerHeight} << 16) >> 16);
            std::copy_n(material_->Composite(MapType::Colour).Texel(tx, ty), 3, colour.begin());
            if (level_ == 4) light = BumpedIntensity(material_->Composite(MapType::Bump), tx, ty, at);
            if (level_ >= 3)
                light = std::max<Wide>(light, *material_->Composite(MapType::SelfIllum).Texel(tx, ty) * 256);
        }
        // Light of 0x10000 is full strength: 200 at 0x8000 gives 100.
        for (int i = 0; i < 3; ++i) frame.pixels.Texel(x, y)[i] = static_cast<std::uint8_t>(colour[i] * light >> 16);
    }

    const SceneRecord& scene_;
    const int level_;
    const MaterialRecord* material_ = nullptr;
    bool textured_ = false;
};

}  // namespace

ReferenceFrame RenderReference(const SceneRecord& scene, RenderLevel level) {
    Reference reference(scene, static_cast<int>(level));
    for (const ObjectRecord& object : scene.objects) {
        for (int face = 0; face < object.faceCount; ++face) {
            if (!(object.flags & ObjectFlags::Hidden)) reference.DrawFace(object.firstFace + face);
        }
    }
    return reference.frame;
}
