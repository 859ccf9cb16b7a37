/*
 * Feeds the Lightwave importer small files that are put together in memory. The helpers nest
 * big-endian chunks: textures and other values go into a surface, and surfaces follow the points,
 * names and polygons in a FORM of type LWOB. Most tests pass the bytes to ImportLwo and look at
 * the arrays and materials it leaves in g_Scene; one calls ReadLwoChunks to watch the memory that
 * its triangles take. Texture positions are fixed point, with 0x10000 for one whole width or
 * height of a map.
 */
#include "formats/lightwave/lwo_import.h"

#include <cmath>
#include <numbers>

#include "formats/format_test.h"
#include "formats/lightwave/lwo_file.h"
#include "render/normals.h"
#include "support/memory_left.h"

namespace {

using std::uint16_t;
using testing::ElementsAre;
using ImportLwoTest = FormatTest;

// These are bits of the TFLG value, so one texture can name several axes at once.
constexpr int kAxisX = 1, kAxisY = 2, kAxisZ = 4;

// The size counts the contents alone, not the id or the size itself. No padding byte is added
// after an odd size.
QByteArray Chunk(const char* id, const QByteArray& contents) {
    return id + Big<std::uint32_t>(contents.size()) + contents;
}

// A value inside a surface is laid out like a chunk, but its size has only two bytes.
QByteArray Value(const char* id, const QByteArray& contents) {
    return id + Big<uint16_t>(contents.size()) + contents;
}

// Ends the name with one zero or two, whichever makes the length even: "One" takes 4 bytes, an
// empty name 2, and a name of 4 letters 6.
QByteArray Name(const QByteArray& name) {
    return name + QByteArray(2 - name.size() % 2, 0);
}

QByteArray Surface(const QByteArray& values, const QByteArray& name = "One") {
    return Chunk("SURF", Name(name) + values);
}

// With the surfaces "One" and "Two".
QByteArray File(const QByteArray& points, const QByteArray& polygons, const QByteArray& more = {}) {
    // Polygons count surfaces from 1, so 1 means "One" and 2 means "Two". What is in `more` comes
    // after the polygons, so the importer meets the surfaces' settings, and any further names,
    // later than the polygons that use them.
    return Chunk("FORM", "LWOB" + Chunk("PNTS", points) + Chunk("SRFS", Name("One") + Name("Two")) +
                             Chunk("POLS", polygons) + more);
}

// `kind` has to come first, because the image, axis and size that follow belong to the texture it
// begins.
QByteArray Texture(const char* kind, const char* type, const char* image, int axis = kAxisZ, float size = 2) {
    return Value(kind, Name(type)) + Value("TIMG", Name(image)) + Value("TFLG", Big<uint16_t>(axis)) +
           Value("TSIZ", Big<float>(size, size, size));
}

// The box round these four points runs from (-1, -2, -3) to (3, 2, 1), so its middle is (1, 0, -1)
// and each side is 4 long.
const QByteArray kPoints = Big<float>(-1, -2, -3, 3, 2, 1, 0, 0, 0, 1, 0, 0);
const QByteArray kTriangle = Big<uint16_t>(3, 0, 2, 1, 1);  // the corners a, b and c are the points 0, 1 and 2

TEST_F(ImportLwoTest, PolygonsBecomeReversedFansRoundTheOrigin) {
    const QByteArray line = Big<uint16_t>(2, 0, 1, 1);
    // A negative surface, here -1, means surface 1 with detail polygons after it, and the 2 is
    // their number. The details are stepped over: their point 9 does not exist, yet the file
    // loads.
    const QByteArray withDetails = Big<std::int16_t>(3, 3, 2, 1, -1, 2) + Big<uint16_t>(3, 9, 9, 9, 2) + line;
    const QByteArray polygons = line + Big<uint16_t>(4, 0, 1, 2, 3, 2) + withDetails + line + kTriangle;
    // The points have 4 bytes too many for four points of 12 bytes, and the file ends in bytes
    // that make no whole chunk. Neither stops the import.
    ASSERT_TRUE(ImportLwo(File(kPoints + "more", polygons, Chunk("CRVS", "odd") + "ending"), g_Scene));

    EXPECT_THAT(g_Scene.objects, ElementsAre(ObjectRecord{4, 4}));
    // The square 0, 1, 2, 3 gives the faces 0, 2, 1 and 0, 3, 2. Then 3, 2, 1 gives 3, 1, 2, and
    // the triangle gives 0, 1, 2. The lines of two points give none.
    EXPECT_THAT(g_Scene.vertexA, ElementsAre(0, 0, 3, 0));
    EXPECT_THAT(g_Scene.vertexB, ElementsAre(2, 3, 1, 1));
    EXPECT_THAT(g_Scene.vertexC, ElementsAre(1, 2, 2, 2));
    EXPECT_THAT(g_Scene.faceMaterial, ElementsAre(2, 2, 1, 1));
    EXPECT_THAT(g_Scene.faceFlags, testing::Each(7));
    // Point 2 lies at zero in the file, and taking away the middle (1, 0, -1) moves it to (-1, 0,
    // 1).
    EXPECT_THAT((std::array{g_Scene.x[2], g_Scene.y[2], g_Scene.z[2]}), ElementsAre(-1, 0, 1));
    // The root of 48 is the diagonal of the box, from three sides of 4.
    EXPECT_FLOAT_EQ(g_Scene.modelScale, 32000 / std::sqrt(48.0F));
    EXPECT_THAT(user.messages,
                ElementsAre("This model has faces with two or less vertices.  These faces will be ignored"));
}

TEST_F(ImportLwoTest, SurfacesBecomeMaterials) {
    // Some of these values must have no effect: an image named before any texture has begun, the
    // second CTEX, and the second COLR.
    const QByteArray values = Value("TIMG", Name("early.iff")) + Value("COLR", Big<std::uint8_t>(200, 150, 100, 9)) +
                              Value("FLAG", Big<uint16_t>(0x100)) + Value("LUMI", Big<uint16_t>(0x105)) +
                              Value("SPEC", Big<uint16_t>(0x1234)) + Value("TRAN", Big<uint16_t>(0x180)) +
                              Texture("CTEX", "Marble", "C:\\Images\\c.iff") +
                              Texture("BTEX", "Planar Image Map", "Work:b.iff") +
                              Texture("TTEX", "Planar Image Map", "(none)") +
                              Texture("LTEX", "Spherical Image Map", "../../l.iff") + Texture("STEX", "", "s.iff") +
                              Texture("DTEX", "", "d.iff") + Texture("CTEX", "", "second.iff") + Value("COLR", "late");
    // The two long names differ only after the 17 characters that a material keeps, so the surface
    // still finds its material. "two" does not find "Two", because case counts, and material 2
    // stays white.
    const QByteArray more = Chunk("SRFS", Name("A name of twenty one")) + Surface(values, "A name of twenty two") +
                            Surface(Value("FLAG", Big<uint16_t>(4))) + Surface(Value("COLR", "none"), "two");
    ASSERT_TRUE(ImportLwo(File(kPoints, Big<uint16_t>(3, 0, 2, 1, 3), more), g_Scene));

    const MaterialRecord& material = g_Scene.materials[3];
    EXPECT_EQ(material.name, "A name of twenty ");
    EXPECT_EQ(material.colour, 0xC89664U);
    // Only the low byte of LUMI and TRAN arrives, 5 from 0x105 and 0x80 from 0x180, while SPEC
    // keeps all 16 bits.
    EXPECT_THAT((std::array<int, 4>{material.twoSided, material.selfIllumFlag, material.shininessAndStrength,
                                    material.transparency}),
                ElementsAre(1, 5, 0x1234, 0x80));
    QStringList names;
    for (const MapSlot& slot : material.mapSlots) names << slot.mapName;
    EXPECT_THAT(names, ElementsAre("c.iff", "", "", "b.iff", "s.iff", "l.iff"));
    // The polygon's corner b is point 1, whose x is 3. "Marble" is no projection, so the colour
    // texture gives no coordinates and the bump texture's do.
    EXPECT_EQ(g_Scene.uB[0], 0x20000) << "the bump texture's plane: 3 / 2 + 0.5";
    EXPECT_EQ(g_Scene.objects[0].flags, ObjectFlags::Mapped);
    EXPECT_EQ(g_Scene.materials[1].twoSided, 0);
    EXPECT_EQ(g_Scene.materials[2].colour, 0xFFFFFFU);
}

TEST_F(ImportLwoTest, ProjectionsGiveTheTextureCoordinates) {
    struct Case {
        const char* type;
        int axis;
        QByteArray points;
        std::array<double, 6> expected;  // u and v of a, b and c
        // Last, so that a row can leave it out. The row that gives 0 expects the same as a size of
        // 1: 1 / 1 + 0.5 = 1.5.
        float size = 2;
    };
    const char* planar = "Planar Image Map";
    const char* cylindrical = "Cylindrical Image Map";
    // On the z axis u is x / 2 + 0.5 and v is y / 2 + 0.5, so a lands at (1, 0.5) and b at (0.5,
    // 0.75).
    const QByteArray points = Big<float>(1, 0, 0, 0, 0.5, 0, 0, 0, -0.5);
    // In the row of whole repeats the plain u values are 3.5, 3.75 and 4.5. All three lose the
    // same 3, which keeps the triangle's shape on the map. In the seam row the corners lie within
    // an eighth of a turn of -x and must come out that close together, not almost a whole map
    // apart.
    const Case cases[] = {
        {planar, kAxisZ, points, {1, 0.5, 0.5, 0.75, 0.5, 0.5}},
        {planar, kAxisX, points, {0.5, 0.5, 0.5, 0.75, 0.25, 0.5}},
        {planar, kAxisX | kAxisY, points, {1, 0.5, 0.5, 0.5, 0.5, 0.25}},
        {planar, kAxisZ, points, {1.5, 0.5, 0.5, 1, 0.5, 0.5}, 0},
        // Moved onto the map by whole repeats.
        {planar, kAxisZ, Big<float>(6, -6, 0, 6.5, -6, 0, 8, -8, 0), {0.5, 0.5, 0.75, 0.5, 1.5, -0.5}},
        {cylindrical, kAxisY, Big<float>(1, 0, 0, 0, 0.5, 1, 0, -1, -1), {0.75, 0.5, 1, 0.75, 0.5, 0}},
        {cylindrical, kAxisX, Big<float>(0, 0, -1, 0.5, -1, 0, -1, 1, 0), {0.75, 0.5, 1, 0.75, 0.5, 0}},
        {cylindrical, kAxisZ, Big<float>(1, 0, 0, 0, -1, 0.5, 0, 1, -1), {0.75, 0.5, 1, 0.75, 0.5, 0}},
        // Either side of the seam.
        {cylindrical, kAxisY, Big<float>(-1, 0, 0, -1, 0, -1, -1, 0, 1), {1.25, 0.5, 1.375, 0.5, 1.125, 0.5}},
        {"Spherical Image Map", kAxisY, Big<float>(1, 1, 0, 0, -1, 1, 0, 0, -1), {0.75, 0.75, 1, 0.25, 0.5, 0.5}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        const QByteArray surface = Surface(Texture("CTEX", test.type, "c.iff", test.axis, test.size));
        ASSERT_TRUE(ImportLwo(File(test.points, kTriangle, surface), g_Scene));
        const SceneData& scene = g_Scene;
        const std::array actual = {scene.uA[0], scene.vA[0], scene.uB[0], scene.vB[0], scene.uC[0], scene.vC[0]};
        // The difference of 1 allowed is one step of the fixed point, 1 / 65536 of the map.
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(actual[i], test.expected[i] * 0x10000, 1) << i;
    }
}

TEST_F(ImportLwoTest, TheTopEdgeOfAMapStaysInsideIt) {
    const QByteArray texture = Texture("CTEX", "Planar Image Map", "c.iff") + Value("TCTR", Big<float>(10, 20, 0));
    // With the centre at (10, 20) corner a lies at (1, 1) and gets u = v = 1. Only v is held one
    // step below the whole, at 0xFFFF.
    ASSERT_TRUE(ImportLwo(File(Big<float>(11, 21, 0, 9, 19, 0, 9, 20, 0), kTriangle, Surface(texture)), g_Scene));
    EXPECT_THAT((std::array{g_Scene.uA[0], g_Scene.vA[0], g_Scene.uB[0], g_Scene.vB[0]}),
                ElementsAre(0x10000, 0xFFFF, 0, 0));
}

// Triangles that hinge on the y axis, turned by 0, 20, 40 and 10 degrees; the last is of another surface.
TEST_F(ImportLwoTest, FacesOfOneSurfaceAreSmoothedWithinTheAngle) {
    constexpr float kDegree = std::numbers::pi / 180;
    QByteArray points = Big<float>(0, 0, 0, 0, 1, 0);
    QByteArray polygons;
    for (const int degrees : {0, 20, 40, 10}) {
        // Each point takes 12 bytes, so the size so far gives the number of the point added next:
        // 24 / 12 = 2 for the first.
        polygons += Big<uint16_t>(3, 0, 1, points.size() / 12, degrees == 10 ? 2 : 1);
        points += Big<float>(std::cos(degrees * kDegree), 0, std::sin(degrees * kDegree));
    }
    const auto turnsAtHinge = [&](const QByteArray& surfaces) {
        EXPECT_TRUE(ImportLwo(File(points, polygons, surfaces), g_Scene));
        const auto& normals = g_Scene.cornerNormals[0];
        std::vector<int> degrees(4);
        for (int face = 0; face < 4; ++face) {
            // Corner a is on the hinge in every face. A face turned by d degrees has the normal
            // (-sin d, 0, cos d), so this gives d back.
            degrees[face] = std::lround(std::atan2(-normals[0][face], normals[2][face]) / kDegree);
        }
        return degrees;
    };
    const auto angle = [](float radians) { return Value("SMAN", Big<float>(radians)); };

    EXPECT_THAT(turnsAtHinge({}), ElementsAre(0, 20, 40, 10));
    // 0.5 radians is about 28.6 degrees. The first face gathers the second, and both get the mean
    // of 0 and 20. The third is 40 degrees from the first and stays alone, as the second, once
    // smoothed, gathers no faces itself.
    EXPECT_THAT(turnsAtHinge(Surface(angle(0.5)) + Surface(angle(0.5), "Two")), ElementsAre(10, 10, 40, 10));
    EXPECT_THAT(turnsAtHinge(Surface(angle(1))), ElementsAre(20, 20, 20, 10));

    // In the order 0, 40, 20 the second face gathers the third anew, which the first has smoothed already.
    polygons = polygons.first(10) + polygons.sliced(20, 10) + polygons.sliced(10, 10) + polygons.last(10);
    EXPECT_THAT(turnsAtHinge(Surface(angle(0.5))), ElementsAre(10, 30, 30, 10));
}

// A polygon of n points makes n - 2 triangles of 8 bytes: here 512 KB from a chunk of 128 KB.
TEST_F(ImportLwoTest, TheTrianglesOfAFileAreCheckedAgainstTheMemoryLeftAsTheyGrow) {
    constexpr int kCorners = 65535;
    QByteArray polygon = Big<uint16_t>(kCorners);
    // The corners repeat the points 0, 1 and 2, so a large polygon needs few points.
    for (int corner = 0; corner < kCorners; ++corner) polygon += Big<uint16_t>(corner % 3);
    const QByteArray file = File(kPoints, polygon + Big<uint16_t>(1));
    {
        const MemoryLeft left(kMemoryReserve + (256 << 10));
        EXPECT_THROW(ReadLwoChunks(file), std::bad_alloc);
    }
    const MemoryLeft left(kMemoryReserve + (2 << 20));
    EXPECT_EQ(ReadLwoChunks(file)->triangles.size(), kCorners - 2);
}

// A polygon's fan of triangles puts its first point in each of them. The smoother then holds 20 bytes for each face at
// that point, more than the 10 left here beyond what the arrays and their corner normals take.
TEST_F(ImportLwoTest, TheSmoothingOfAPointInManyFacesIsCountedBeforeTheArraysAreMade) {
    // Hides the points of the same name above; here it is a count.
    constexpr int kPoints = 65535;
    constexpr int kFaces = kPoints - 2;
    QByteArray ring;
    QByteArray fan = Big<uint16_t>(kPoints);
    QByteArray strip;  // as many triangles, each point in three at most
    for (int point = 0; point < kPoints; ++point) {
        const double turn = 2 * std::numbers::pi * point / kPoints;
        ring += Big<float>(std::cos(turn), std::sin(turn), 0);
        fan += Big<uint16_t>(point);
        if (point < kFaces) strip += Big<uint16_t>(3, point, point + 1, point + 2, 1);
    }
    fan += Big<uint16_t>(1);
    SceneData counts;
    counts.objectCount = 1;
    counts.vertexCount = kPoints;
    counts.faceCount = kFaces;
    counts.materialCount = 2;
    // The 10 bytes for each face are what the smoother may use beyond the arrays: half of what the
    // fan needs at its first point.
    const MemoryLeft left(kMemoryReserve + SceneArrayBytes(counts) + CornerNormalWorkBytes(kFaces, kPoints) +
                          std::int64_t{kFaces} * 10);

    const QByteArray smoothed = Surface(Value("SMAN", Big<float>(1)));
    const struct {
        const char* what;
        QByteArray polygons;
        QByteArray surfaces;
        bool fits;
    } cases[] = {
        {"a fan, smoothed", fan, smoothed, false},
        {"a fan, not smoothed", fan, {}, true},
        {"a strip, smoothed", strip, smoothed, true},
    };
    for (const auto& [what, polygons, surfaces, fits] : cases) {
        // Frees the arrays of the case before, so that an empty vertexA shows that the refused
        // import made none.
        FreeScene(g_Scene);
        const QByteArray file = File(ring, polygons, surfaces);
        if (fits) {
            EXPECT_TRUE(ImportLwo(file, g_Scene)) << what;
        } else {
            EXPECT_THROW(static_cast<void>(ImportLwo(file, g_Scene)), std::bad_alloc) << what;
            EXPECT_THAT(g_Scene.vertexA, testing::IsEmpty()) << what;
        }
    }
}

TEST_F(ImportLwoTest, DamagedFilesAreRefused) {
    // Some faults sit just past a limit: point 4 of four points, surface 3 of two, and 32766 names
    // added to two, which makes 32768, one more than a signed 16-bit number holds. 0x8000 is
    // -32768, whose positive counterpart does not fit in 16 bits either. The point that is no
    // number is refused though no polygon uses it.
    const std::pair<const char*, QByteArray> cases[] = {
        {"no chunk", Chunk("FORM", "LWOB")},
        {"cut short in a chunk", File(kPoints, kTriangle).chopped(1)},
        {"cut short in a header", File(kPoints, kTriangle, "SURF123")},
        {"a polygon beyond its chunk", File(kPoints, Big<uint16_t>(4, 0, 1, 2, 1))},
        {"details beyond their chunk", File(kPoints, Big<std::int16_t>(3, 0, 1, 2, -1, 5))},
        {"a point that is not there", File(kPoints, Big<uint16_t>(3, 0, 1, 4, 1))},
        {"a surface that is not there", File(kPoints, Big<uint16_t>(3, 0, 1, 2, 3))},
        {"the most negative surface", File(kPoints, Big<uint16_t>(3, 0, 1, 2, 0x8000, 0))},
        {"a point that is no number", File(kPoints + Big<float>(0, NAN, 0), kTriangle)},
        {"an infinite size", File(kPoints, kTriangle, Surface(Texture("CTEX", "", "", kAxisZ, INFINITY)))},
        {"a value beyond its surface", File(kPoints, kTriangle, Surface(Value("COLR", "rgb0").chopped(1)))},
        {"a name without end", File(kPoints, kTriangle, Chunk("SRFS", "Name"))},
        {"too many surfaces", File(kPoints, kTriangle, Chunk("SRFS", Name("").repeated(32766)))},
    };
    for (const auto& [fault, bytes] : cases) EXPECT_FALSE(ImportLwo(bytes, g_Scene)) << fault;
}

}  // namespace
