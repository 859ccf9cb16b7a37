/*
 * Builds 3DS files in memory, byte by byte, and checks what Import3ds makes of them in g_Scene.
 * The small helpers nest: Chunk frames any contents, Material, Group and Mesh produce the larger
 * pieces, and File wraps them in the outer two chunks. Most tests change one piece of the default
 * Mesh and leave the rest sound, so that a result can be put down to that piece. The last test
 * stops at Read3dsChunks, the step that takes the bytes apart, to watch its use of memory.
 */
#include "formats/studio/studio_import.h"

#include <cmath>

#include "formats/format_test.h"
#include "formats/studio/studio_file.h"
#include "platform/system_memory.h"
#include "support/memory_left.h"

namespace {

using std::uint16_t;
using testing::ElementsAre;
using Import3dsTest = FormatTest;

// The length counts the header's own 6 bytes, 2 of id and 4 of length. Group("M", 0) holds 2 bytes
// of text and 4 of numbers, so its length field says 12.
QByteArray Chunk(int id, const QByteArray& contents = {}) {
    return Little<uint16_t>(id) + Little<std::uint32_t>(contents.size() + 6) + contents;
}

QByteArray Text(const QByteArray& text) {
    return text + '\0';
}

QByteArray File(const QByteArray& meshData, int kind = 0x4D4D) {
    return Chunk(kind, Chunk(0x3D3D, meshData));
}

QByteArray Material(const QByteArray& name, const QByteArray& properties = {}) {
    return Chunk(0xAFFF, Chunk(0xA000, Text(name)) + properties);
}

QByteArray Group(const QByteArray& material, int face) {
    return Chunk(0x4130, Text(material) + Little<uint16_t>(1, face));
}

// Two faces on three vertices.
struct Mesh {
    // Extra chunks go in at three depths: inFaces within the face chunk, after the face list;
    // inMesh between vertices and faces; inObject beside the mesh, after the name.
    QByteArray name = "Mesh";
    // A count, then x, y and z of each vertex. The extents 2, 4 and 4 give a diagonal of 6, which
    // the scale test relies on.
    QByteArray vertices = Little<uint16_t>(3) + Little<float>(0, 0, 0, 2, 0, 0, 0, 4, 4);
    // A count, then three vertex numbers and the flags of each face. The second face runs the
    // other way round, so a mix-up of corners shows.
    QByteArray faces = Little<uint16_t>(2, 0, 1, 2, 7, 2, 1, 0, 9);
    QByteArray inFaces;
    QByteArray inMesh;
    QByteArray inObject;

    QByteArray Bytes() const {
        const QByteArray mesh = Chunk(0x4110, vertices) + inMesh + Chunk(0x4120, faces + inFaces);
        return Chunk(0x4000, Text(name) + inObject + Chunk(0x4100, mesh));
    }
};

QByteArray TextureVertices(float u) {
    return Chunk(0x4140, Little<uint16_t>(3) + Little<float>(u, 0.25, 1, -0.00001, 0.5, 1.5));
}

// The lamp between the two meshes must leave no object and no gap in the numbering: the mapped
// mesh starts at face 2 and vertex 3, so its corners 0, 1, 2 become 3, 4, 5.
TEST_F(Import3dsTest, MeshesBecomeObjectsWithYUpRoundTheOrigin) {
    const Mesh plain{.name = "A name of more than sixteen", .inObject = Chunk(0x4010)};
    const Mesh mapped{.inFaces = Chunk(0x4150, Little<int>(4, 0)) + Group("Twice", 1),
                      .inMesh = TextureVertices(-0.75)};
    const QByteArray light = Chunk(0x4000, Text("Lamp") + Chunk(0x4600, Little<float>(1, 2, 3)));
    // A project file is read like a scene file.
    ASSERT_TRUE(Import3ds(File(plain.Bytes() + light + mapped.Bytes() + Material("Twice") + Material("Twice"), 0xC23D),
                          g_Scene));

    // Object names keep 16 characters.
    EXPECT_THAT(g_Scene.objects, ElementsAre(ObjectRecord{3, 2, 0, 0, "A name of more t", ObjectFlags::Hidden},
                                             ObjectRecord{3, 2, 2, 3, "Mesh", ObjectFlags::Mapped}));
    EXPECT_THAT(g_Scene.x, ElementsAre(-1, 1, -1, -1, 1, -1));
    // The diagonal of the bounding box, the root of 4 + 16 + 16, is scaled to 32000.
    EXPECT_FLOAT_EQ(g_Scene.modelScale, 32000.0F / 6);
    EXPECT_THAT(g_Scene.vertexA, ElementsAre(0, 2, 3, 5));
    EXPECT_THAT(g_Scene.vertexC, ElementsAre(2, 0, 5, 3));
    EXPECT_THAT(g_Scene.faceFlags, ElementsAre(7, 9, 7, 9));
    EXPECT_THAT(g_Scene.smoothing, ElementsAre(0, 0, 4, 0));
    // Material 0 is the default for faces without a group. The two definitions of "Twice" are 1
    // and 2, and the later one wins.
    EXPECT_THAT(g_Scene.faceMaterial, ElementsAre(0, 0, 0, 2));
    // Texture coordinates become 16.16 fixed point: -0.75 times 65536 is -0xC000, and 0.5 gives
    // 0x8000.
    EXPECT_THAT(g_Scene.uA, ElementsAre(0, 0, -0xC000, 0x8000));
    // -0.00001 times 65536 is about -0.66, which is cut to 0 and not rounded to -1.
    EXPECT_THAT(g_Scene.vB, ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(g_Scene.vC, ElementsAre(0, 0, 0x18000, 0x4000));

    ASSERT_TRUE(Import3ds(
        File(Mesh{.vertices = Little<uint16_t>(3) + Little<float>(0, 1, 5, 0, -1, -5, 0, 0, 0)}.Bytes()), g_Scene));
    // Height is the file's third coordinate, so y and z change places without a change of sign.
    // Three values also show that a second import replaces the scene.
    EXPECT_THAT(g_Scene.y, ElementsAre(5, -5, 0));
    EXPECT_THAT(g_Scene.z, ElementsAre(1, -1, 0));
}

TEST_F(Import3dsTest, MaterialsBringTheirPropertiesAndFiveMapNames) {
    const auto percent = [](int id, int value) { return Chunk(id, Chunk(0x30, Little<uint16_t>(value))); };
    const auto map = [](int id, const char* name) { return Chunk(id, Chunk(0xA300, name)); };  // not terminated
    const QByteArray first = Chunk(0xA020, Chunk(0x12, "\x01\x02\xFE") + Chunk(0x11, "abc")) + percent(0xA040, 50) +
                             percent(0xA041, 100) + Chunk(0xA050, Chunk(0x31, Little<float>(0.25))) +
                             percent(0xA084, 10) + Chunk(0xA081) + Chunk(0xA100, Little<uint16_t>(3)) +
                             map(0xA200, "C.TGA") + map(0xA210, "..\\../O.TGA") + map(0xA230, "B.TGA") +
                             map(0xA33C, "S.TGA") + map(0xA33D, "a long map name.tga") + map(0xA220, "MIRROR.TGA");
    // Float colours are clamped to bytes: 0.5 becomes 0x7F, 7 becomes 0xFF and NaN becomes 0.
    const QByteArray second = Chunk(0xA020, Chunk(0x10, Little<float>(0.5, 7, NAN))) + Chunk(0xA080);
    // Face 1 is in two groups and the last one counts. "Default" means material 0, which needs no
    // definition in the file.
    const Mesh mesh{.inFaces = Group("More than seventeen letters", 0) + Group("Second", 1) + Group("Default", 1)};
    ASSERT_TRUE(Import3ds(
        File(Material("More than seventeen letters", first) + Material("Second", second) + mesh.Bytes()), g_Scene));

    const MaterialRecord& material = g_Scene.materials[1];
    // Material names keep 17 characters, yet the group that gives the long name still finds its
    // material.
    EXPECT_EQ(material.name, "More than sevente");
    EXPECT_EQ(material.colour, 0x0102FEU);
    // Percentages are scaled to 255 and cut: 50 gives 127 in the high byte, 100 gives 255 in the
    // low one. Likewise 0.25 becomes 63 and 10 becomes 25 below.
    EXPECT_EQ(material.shininessAndStrength, 127 * 256 + 255);
    EXPECT_THAT((std::array{material.transparency, material.selfIllumPercent, material.shading, material.twoSided,
                            material.selfIllumFlag}),
                ElementsAre(63, 25, 3, 1, 0));
    QStringList names;
    for (const MapSlot& slot : material.mapSlots) names << slot.mapName;
    // Folders are stripped and names cut to 13 characters. Slot 1 has no chunk of its own here,
    // and the 0xA220 map goes to no slot.
    EXPECT_THAT(names, ElementsAre("C.TGA", "", "O.TGA", "B.TGA", "S.TGA", "a long map na"));
    EXPECT_EQ(g_Scene.materials[2].colour, 0x7FFF00U);
    EXPECT_EQ(g_Scene.materials[2].selfIllumFlag, 1);
    EXPECT_THAT(g_Scene.faceMaterial, ElementsAre(1, 0));
}

TEST_F(Import3dsTest, AGroupWithoutItsMaterialIsReported) {
    // Names are matched with regard to case, so "wood" does not serve for "Wood".
    EXPECT_FALSE(Import3ds(File(Material("wood") + Mesh{.inFaces = Group("Wood", 0)}.Bytes()), g_Scene));
    EXPECT_THAT(user.messages, ElementsAre("Wood  -  Eeep!  No definition in Mesh file!"));
}

TEST_F(Import3dsTest, AModelWithoutExtentGetsAFiniteScale) {
    // Three vertices at one point give a diagonal of 0, by which the scale must not be divided.
    ASSERT_TRUE(Import3ds(File(Mesh{.vertices = Little<uint16_t>(3) + QByteArray(36, 0)}.Bytes()), g_Scene));
    EXPECT_TRUE(std::isfinite(g_Scene.modelScale));
}

TEST_F(Import3dsTest, DamagedFilesAreRefused) {
    // Each case breaks one rule. The vertex case is the subtle one: vertex 3 would exist once both
    // meshes were joined, but a face may use just the vertices of its own mesh, 0 to 2.
    const std::pair<const char*, QByteArray> cases[] = {
        {"another kind of file", File(Mesh().Bytes(), 0x3DAA)},
        {"cut short", File(Mesh().Bytes()).chopped(1)},
        {"a chunk of length 0", File(Little<uint16_t>(0x4000, 0, 0))},
        {"a name without end", File(Chunk(0x4000, "Mesh"))},
        {"a count beyond its chunk", File(Mesh{.vertices = Little<uint16_t>(4) + QByteArray(36, 0)}.Bytes())},
        {"a vertex of the next mesh", File(Mesh{.faces = Little<uint16_t>(1, 0, 1, 3, 0)}.Bytes() + Mesh().Bytes())},
        {"a face that is not there", File(Mesh{.inFaces = Group("Default", 2)}.Bytes())},
        {"too few smoothing groups", File(Mesh{.inFaces = Chunk(0x4150, Little<int>(1))}.Bytes())},
        {"too few texture vertices",
         File(Mesh{.inMesh = Chunk(0x4140, Little<uint16_t>(1) + Little<float>(0, 0))}.Bytes())},
        {"a texture coordinate beyond 16.16", File(Mesh{.inMesh = TextureVertices(40000)}.Bytes())},
        {"a texture coordinate that is no number", File(Mesh{.inMesh = TextureVertices(NAN)}.Bytes())},
        {"an infinite vertex",
         File(Mesh{.vertices = Little<uint16_t>(3) + QByteArray(32, 0) + Little<float>(INFINITY)}.Bytes())},
        {"too many materials", File(Chunk(0xAFFF).repeated(32768))},
    };
    for (const auto& [fault, bytes] : cases) EXPECT_FALSE(Import3ds(bytes, g_Scene)) << fault;
    // Damage is refused by the return value alone, unlike a missing material, which also gets a
    // message.
    EXPECT_THAT(user.messages, testing::IsEmpty());
}

// A group of one face takes 12 bytes of the file, and more than 100 in memory.
TEST_F(Import3dsTest, MaterialGroupsAreCheckedAgainstTheMemoryLeftAsTheyGrow) {
    constexpr int kGroups = 1 << 16;
    // The file takes about 768 KB, but its 65536 groups need over 6 MB once read, so a check
    // against the file's size would let them pass at 2 MB left.
    const QByteArray file = File(Mesh{.inFaces = Group("M", 0).repeated(kGroups)}.Bytes() + Material("M"));
    {
        const MemoryLeft left(kMemoryReserve + (2 << 20));
        EXPECT_THROW(Read3dsChunks(file), std::bad_alloc);
    }
    const MemoryLeft left(kMemoryReserve + (64 << 20));
    EXPECT_EQ(Read3dsChunks(file)->meshes.front().groups.size(), kGroups);
}

}  // namespace
