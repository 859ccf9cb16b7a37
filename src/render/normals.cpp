/*
 * Computes a normal for each face and then one for each face corner, all stored in the scene's
 * arrays. The face normals must be in place first, because the corner normals start as copies of
 * them and the shared ones are sums of them. For one object at a time, BuildCornerNormals sets the
 * starting values, groups the corners by vertex and passes each group to a callback. BuildNormals
 * supplies SmoothByGroup as that callback, which splits the group by smoothing value and leaves
 * the averaging to ShareCornerNormal.
 */
#include "render/normals.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/prompts.h"
#include "render/buckets.h"
#include "render/projection.h"
#include "render/screen_face.h"

namespace {

// Sums and products are taken in double precision, so that neither a tiny model nor a huge one loses its normals.
using Direction = Vector3<double>;

constexpr Vector3<float> kNormalWithoutArea = {0, 0, 1};

// Gives nothing when the length is zero, infinite or not a number, so each caller picks its own
// fallback instead of dividing by it.
std::optional<Vector3<float>> Normalised(const Direction& direction) {
    const auto [x, y, z] = direction;
    const double length = std::sqrt(x * x + y * y + z * z);
    if (length == 0 || !std::isfinite(length)) return std::nullopt;
    return Vector3<float>{static_cast<float>(x / length), static_cast<float>(y / length),
                          static_cast<float>(z / length)};
}

Direction Between(const SceneData& scene, int from, int to) {
    // The first operand is widened before the subtraction, so the difference is taken in double
    // and not rounded to float.
    return {double{scene.x[to]} - scene.x[from], double{scene.y[to]} - scene.y[from],
            double{scene.z[to]} - scene.z[from]};
}

Vector3<float> FaceNormal(const SceneData& scene, int face) {
    return {scene.normalX[face], scene.normalY[face], scene.normalZ[face]};
}

void SetCornerNormal(SceneData& scene, FaceCorner at, const Vector3<float>& normal) {
    auto& [x, y, z] = scene.cornerNormals[at.corner];
    x[at.face] = normal.x;
    y[at.face] = normal.y;
    z[at.face] = normal.z;
}

// Gives the object's corners the normals that they have without smoothing, and returns the faces that are not
// degenerate.
std::vector<int> StartCornerNormals(SceneData& scene, const ObjectRecord& object) {
    std::vector<int> properFaces;
    properFaces.reserve(object.faceCount);
    for (int face = object.firstFace; face < EndFaceOf(object); ++face) {
        const bool degenerate = IsDegenerateFace(scene, face);
        // A degenerate face is left out of the returned list, so it enters no fan and keeps this
        // mark.
        const Vector3<float> normal = degenerate ? Vector3<float>{kUnsetNormal, 0, 0} : FaceNormal(scene, face);
        for (int corner = 0; corner < 3; ++corner) SetCornerNormal(scene, {face, corner}, normal);
        if (!degenerate) properFaces.push_back(face);
    }
    return properFaces;
}

// Calls `visit` with the fan of each vertex that the faces use.
template <class Visit>
void ForEachFan(const SceneData& scene, std::span<const int> faces, Visit visit) {
    // Without faces the search below would leave its starting values, and the bucket count would
    // come out as 1 - scene.vertexCount.
    if (faces.empty()) return;
    int lowestVertex = scene.vertexCount;
    int highestVertex = 0;
    for (const int face : faces) {
        for (const int vertex : VerticesOf(scene, face)) {
            lowestVertex = std::min(lowestVertex, vertex);
            highestVertex = std::max(highestVertex, vertex);
        }
    }
    // Buckets cover just the range of vertices in use: faces on vertices 100 to 103 need 4, and
    // vertex 102 goes to bucket 2. Vertices inside the range that no face uses leave empty
    // buckets, which are skipped.
    const int vertexCount = highestVertex - lowestVertex + 1;
    Buckets<FaceCorner> fans(vertexCount, [&](auto add) {
        for (const int face : faces) {
            const auto vertices = VerticesOf(scene, face);
            for (int corner = 0; corner < 3; ++corner) add(vertices[corner] - lowestVertex, {face, corner});
        }
    });
    for (int vertex = 0; vertex < vertexCount; ++vertex) {
        if (!fans[vertex].empty()) visit(fans[vertex]);
    }
}

void SmoothByGroup(SceneData& scene, Fan fan) {
    const auto groupOf = [&](FaceCorner at) { return scene.smoothing[at.face]; };
    // Sorting is skipped when the groups are already in order. Otherwise the face number is part
    // of the key, because the sort is not stable and the order of adding can change the rounding
    // of a sum. A face that is not degenerate has three different vertices, so it occurs once in a
    // fan and keys never tie.
    if (!std::ranges::is_sorted(fan, {}, groupOf)) {
        std::ranges::sort(fan, {}, [&](FaceCorner at) { return std::pair(groupOf(at), at.face); });
    }
    for (auto first = fan.begin(); first != fan.end();) {
        const std::int32_t group = groupOf(*first);
        const auto end = std::find_if(first, fan.end(), [&](FaceCorner at) { return groupOf(at) != group; });
        // Group 0 means no smoothing, so its corners keep their face normals. With groups 0, 0, 2,
        // 2, 5 the two corners of group 2 share a normal, and the one of group 5 gets its own
        // face's.
        if (group != 0) ShareCornerNormal(scene, {first, end});
        first = end;
    }
}

}  // namespace

void BuildNormals(SceneData& scene, bool keepFaceNormals) {
    if (!keepFaceNormals) BuildFaceNormals(scene);
    BuildCornerNormals(scene, [&](Fan fan) { SmoothByGroup(scene, fan); });
}

void BuildFaceNormals(SceneData& scene) {
    for (int face = 0; face < scene.faceCount; ++face) {
        const Direction ab = Between(scene, scene.vertexA[face], scene.vertexB[face]);
        const Direction ac = Between(scene, scene.vertexA[face], scene.vertexC[face]);
        // The cross product of ab and ac, so the order of the corners decides the side: ab = (1,
        // 0, 0) and ac = (0, 1, 0) give (0, 0, 1), and swapping b and c gives (0, 0, -1).
        const Direction cross = {ab.y * ac.z - ac.y * ab.z, ac.x * ab.z - ab.x * ac.z, ab.x * ac.y - ac.x * ab.y};
        const Vector3<float> normal = Normalised(cross).value_or(kNormalWithoutArea);
        scene.normalX[face] = normal.x;
        scene.normalY[face] = normal.y;
        scene.normalZ[face] = normal.z;
    }
}

// Three different positions in one line do not count as degenerate. Such a face has no area, yet
// its substitute normal takes part in smoothing.
bool IsDegenerateFace(const SceneData& scene, int face) {
    const auto coincide = [&](int one, int other) {
        return one == other ||
               (scene.x[one] == scene.x[other] && scene.y[one] == scene.y[other] && scene.z[one] == scene.z[other]);
    };
    const auto [a, b, c] = VerticesOf(scene, face);
    return coincide(a, b) || coincide(b, c) || coincide(c, a);
}

void BuildCornerNormals(SceneData& scene, const std::function<void(Fan)>& smoothFan) {
    Progress progress("Creating Smoothing Normal Arrays");
    // With 4 faces each corner is worth 100 / 12 percent, so 6 corners make 50. The lower bound of
    // 1 avoids dividing by zero in a scene without faces.
    const double percentPerCorner = 100.0 / (3.0 * std::max(scene.faceCount, 1));
    std::size_t cornersDone = 0;
    for (const ObjectRecord& object : scene.objects) {
        // The list of faces is a temporary that lives until ForEachFan returns, and building it
        // gives all the object's corners their starting normals before the first fan is visited.
        ForEachFan(scene, StartCornerNormals(scene, object), [&](Fan fan) {
            progress.SetPercent(static_cast<int>(static_cast<double>(cornersDone) * percentPerCorner));
            cornersDone += fan.size();
            smoothFan(fan);
        });
    }
}

// The counts are widened before multiplying, so large meshes do not overflow. With a 4-byte int a
// face takes 4 + 3 * 8 = 28 bytes, so 1000 faces and 500 vertices need 28000 + 2008.
qint64 CornerNormalWorkBytes(std::int32_t faceCount, std::int32_t vertexCount) {
    // The faces that are not degenerate, their corners grouped by vertex, and where each vertex's group starts.
    return qint64{faceCount} * (sizeof(int) + 3 * sizeof(FaceCorner)) +
           (qint64{vertexCount} + 2) * sizeof(std::uint32_t);
}

void ShareCornerNormal(SceneData& scene, std::span<const FaceCorner> corners) {
    Direction sum;
    for (const FaceCorner at : corners) {
        sum.x += scene.normalX[at.face];
        sum.y += scene.normalY[at.face];
        sum.z += scene.normalZ[at.face];
    }
    // The sum reads face normals and the result goes to corner normals, so one group's outcome
    // cannot affect another's. Opposite normals such as (0, 0, 1) and (0, 0, -1) add up to zero
    // and give no shared one.
    const auto shared = corners.size() > 1 ? Normalised(sum) : std::nullopt;
    for (const FaceCorner at : corners) SetCornerNormal(scene, at, shared ? *shared : FaceNormal(scene, at.face));
}
