// The project format against bytes put together by hand from its description.
#include <cmath>
#include <map>

#include "formats/format_test.h"
#include "formats/project.h"
#include "library/paint_state.h"
#include "platform/files.h"
#include "scene/dib_files.h"
#include "scene/preferences.h"

namespace {

using std::int16_t;
using std::uint8_t;
using testing::ElementsAre;
using testing::IsEmpty;
using enum MapType;

const QRect kWindow(10, 20, 300, 400);
// 255 is the shortest length that does not fit in the single length byte, because 0xFF there says
// that a longer length follows.
const QByteArray kLongName(255, 'n');
// Long enough for the third form of a length: 0xFF, then 0xFFFF, then four bytes.
const QByteArray kLongNotes(0xFFFE, 't');

QByteArray Padded(const QByteArray& text, int size) {
    // Text longer than `size` is not cut, and would move everything behind it.
    return text.leftJustified(size, 0);
}

// For texts of fewer than 255 bytes; longer ones have their lengths written out where they are
// used.
QByteArray String(const QByteArray& text) {
    return Little<uint8_t>(text.size()) + text;
}

// Adds the sum and the exclusive or of the bytes taken as little-endian 32-bit numbers. One to
// three bytes left over at the end are not counted.
QByteArray WithSums(const QByteArray& bytes) {
    std::uint32_t sum = 0;
    std::uint32_t exclusiveOr = 0;
    for (qsizetype i = 0; i < bytes.size() / 4 * 4; ++i) {
        // Moves each byte to its place in its number: the byte at 2 is shifted by 16, so 1, 2, 3,
        // 4 add up to 0x04030201.
        const std::uint32_t part = std::uint32_t{static_cast<uint8_t>(bytes[i])} << i % 4 * 8;
        sum += part;
        exclusiveOr ^= part;
    }
    return bytes + Little<std::uint32_t>(sum, exclusiveOr);
}

// One triangle with one paintable material of 2 by 1 texels, which has a base layer in its bump stack.
struct ProjectBytes {
    QByteArray magic = "Velmaris Project File\n";
    QByteArray version = "V01.20\n";
    QByteArray counts = Little<int>(1, 3, 1, 1);
    QByteArray view = Little<int>(1, 2, 3, 4, 5, 6) + Little<float>(7, 8, 9, 10);
    int bookmarkCount = 1;
    // Text given here replaces the right sums, so a test can break one of the two and leave the
    // other.
    QByteArray headerSums;  // empty: the right ones
    QByteArray objectRuns = Little<int>(3, 1, 0, 0);
    // For the default material, the same 12 bytes that end the other one: a flag, five current
    // layers, another flag and five layer counts.
    QByteArray defaultLayers = QByteArray(12, 0);
    QByteArray layerSize = Little<int>(2, 1);
    QByteArray mapName = "bump.tga";
    QByteArray currentLayers = Little<uint8_t>(0, 1, 0, 0, 0);
    int renderLayerOnObject = 0;
    QByteArray layerCounts = Little<uint8_t>(1, 2, 1, 1, 1);
    float lastZ = 9;
    float normalX = 0.25;
    QByteArray corners = Little<int>(2, 0, 1);
    int faceMaterial = 1;
    int mapPathCount = 1;
    QByteArray tableCounts = Little<int>(1, 1);
    // Taken off the end before the last sums are made, so the sums still agree and only the
    // reading itself can notice the loss.
    int missingBytes = 0;

    QByteArray Slot(const QByteArray& map = {}, const QByteArray& mask = {}) const {
        // The versions have the same length and form, so comparing them as text puts them in
        // order.
        const bool old = version < "V01.20\n";
        // Before V01.20 the names had 14 bytes instead of 100 and the end of the slot was 4 bytes
        // longer. A slot takes 96 bytes in the old form and 264 in the new.
        const int nameSize = old ? 14 : 100;
        return Padded(map, nameSize + 32) + Padded(mask, nameSize + 24) +
               Padded(Little<uint8_t>(mask.size()), old ? 12 : 8);
    }

    QByteArray Materials() const {
        // Both materials have the same layout. The 21 bytes after "Default" are the colour, nine
        // single bytes and the layer size, all zero but the colour. The bump map is the fourth of
        // the six slots.
        return Padded("Default", 18) + Padded(Little<int>(0xFFFFFF), 21) + Slot().repeated(6) + defaultLayers +
               Padded("Skin", 18) + Little<int>(0x112233) + Little<uint8_t>(1, 2, 3, 4, 3, 4, 5, 6, 7) + layerSize +
               Slot().repeated(3) + Slot(mapName, "mask") + Slot().repeated(2) + Little<uint8_t>(1) + currentLayers +
               Little<uint8_t>(renderLayerOnObject) + layerCounts;
    }

    QByteArray Mesh() const {
        // The nine floats are the vertices one after another, x, y and z each, so lastZ is the z
        // of vertex 2. The other nine, 21 to 29, are the normals of the corners a, b and c in the
        // same order.
        return Little<int>(11, 12, 13, 14, 15, 16) + Little<float>(1, 2, 3, 4, 5, 6, 7, 8, lastZ) +
               Little<float>(normalX, 0.5, 0.75) + corners + Little<float>(21, 22, 23, 24, 25, 26, 27, 28, 29) +
               Little<int16_t>(15) + Little<int>(77) + Little<int16_t>(faceMaterial);
    }

    QByteArray Settings() const {
        // There are always 32 map paths in the file: "/maps", 30 empty ones of a single zero byte
        // each, and "unused". The count only says how many of them are in use.
        const QByteArray preferences =
            Little<uint8_t>(1, 2, 3, 4) + Little<int>(mapPathCount) + Little<uint8_t>(3, 2, 5) + Little<int>(6, 7, 8) +
            Little<uint8_t>(9, 10, 11, 12) + String("pre") + String("/maps") + QByteArray(30, 0) + String("unused");
        // The 17 zeros and the 18 are the custom colours, so the last of them shows that the whole
        // table was read.
        const QByteArray state = Little<int>(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12) + tableCounts + Little<int>(2) +
                                 Little<float>(1.5) + QByteArray(17 * 4, 0) + Little<int>(18) + String("b.dat") +
                                 String("p.dat");
        // The notes begin with the three marks and a four-byte length. The head is 961 bytes, and
        // its last one differs from the rest to show that it is read to the end.
        const QByteArray brush = Little<uint8_t>(2) + Little<int>(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12) +
                                 String("Brush") + "\xFF\xFF\xFF" + Little<int>(0xFFFE) + kLongNotes +
                                 QByteArray(960, 1) + '\2';
        QByteArray paint = Little<uint8_t>(2) + Little<int>(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14);
        // Eight fields of four bytes, each starting one value further on: 1 2 3 4, then 2 3 4 5,
        // down to 7 0 0 0 and four zeros. Only the first byte of each is the setting, which gives
        // 1 to 7 and 0.
        for (int group = 0; group < 8; ++group) paint += Padded("\1\2\3\4\5\6\7", 11).sliced(group, 4);
        for (const char* text : {"Paint", "notes", "c", "b", "i", "s", "o", "a"}) paint += String(text);
        return preferences + state + brush + paint;
    }

    QByteArray Bytes() const {
        // The window is stored by its edges, so a width of 300 from 10 gives 310. This header is
        // 140 bytes long, which puts its sum at 140 and its exclusive or at 144.
        const QByteArray header = Padded(magic, 32) + Padded(version, 16) + Little<int>(10, 20, 310, 420) + counts +
                                  view + Little<uint8_t>(4, 3) + Little<int>(bookmarkCount) + Little<uint8_t>(1) +
                                  Little<int>(150, 0) + Little<uint8_t>(0) + Little<int>(32);
        // The object's name fills its 16 bytes and has no zero at the end. The layer names come
        // last, one for each layer, in the order colour, bump, opacity, self-illumination and
        // shininess.
        const QByteArray body = objectRuns + "Sixteen letters." + Little<uint8_t>(0, 0, 5, 0) + Materials() + Mesh() +
                                String("Side") + view + Settings() + String("C0") + String("B0") + '\xFF' +
                                Little<int16_t>(255) + kLongName + String("O0") + String("I0") + String("S0");
        // The outer sums cover the header with its own sums as well as the body. They are made
        // last, so changes in the fields leave them right.
        return WithSums((headerSums.isEmpty() ? WithSums(header) : header + headerSums) + body.chopped(missingBytes));
    }
};

class ProjectLayoutTest : public FormatTest {
protected:
    // Each is filled with its number in the list, from 1.
    void WriteLayerFiles(const QString& extension = "pcx") const {
        int value = 0;
        // M1 is material 1, the next letter the kind of map, then M for a picture or A for its
        // alpha, and the layer's number. Only the layer above the base, B1, has an alpha file.
        for (const QString name : {"M1CM0", "M1BM0", "M1BM1", "M1BA1", "M1OM0", "M1IM0", "M1SM0"}) {
            CDIB image;
            // Colour layers have 24 bits a pixel and the others 8.
            ASSERT_TRUE(image.Create(2, 1, name[2] == u'C' ? 24 : 8));
            image.Fill(++value);
            ASSERT_EQ(SaveDibAsImage(image, TempPath(name + u'.' + extension)), ImageWrite::Written);
        }
    }

    // Gives the window of the loaded project, or nothing if it was refused. The layer files are
    // looked for beside the project, so a test that needs the layers writes them first.
    std::optional<QRect> Load(const ProjectBytes& project) {
        const std::optional<LoadedProject> loaded = LoadProject(WriteFile("p.vlm", project.Bytes()));
        return loaded ? std::optional(loaded->windowRect) : std::nullopt;
    }

    // Goes through the stacks in the order of WriteLayerFiles, with the alpha of layer 1 after the
    // pictures of its stack, so a right load gives 1 to 7.
    static std::vector<int> FirstBytesOfLayers() {
        std::vector<int> bytes;
        for (const LayerStack& stack : g_Scene.materials[1].layers) {
            for (const CDIB& image : stack.images) bytes.push_back(*image.bits());
            if (stack.HasBaseLayer()) bytes.push_back(*stack.alphas[1].bits());
        }
        return bytes;
    }
};

TEST_F(ProjectLayoutTest, TheSceneIsReadFromItsPlaces) {
    WriteLayerFiles();
    ASSERT_EQ(Load({}), kWindow);
    EXPECT_THAT(user.messages, IsEmpty());

    const SceneRecord& s = g_Scene;
    const ViewBlock view{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // The same view bytes are in the header and in the bookmark, so both must read alike.
    EXPECT_EQ(s.View(), view);
    EXPECT_THAT(s.bookmarks, ElementsAre(ViewBookmark{"Side", view}));
    EXPECT_EQ(std::tuple(s.navigationMode, s.wireAcceleration, s.paintingWizard, s.cursorId, s.beepOnWarning),
              std::tuple(NavigationMode::Pan, 3, true, 150, 0));
    EXPECT_THAT(s.objects, ElementsAre(ObjectRecord{3, 1, 0, 0, "Sixteen letters.", 5}));
    EXPECT_THAT((std::array{s.uA[0], s.vA[0], s.uB[0], s.vB[0], s.uC[0], s.vC[0]}),
                ElementsAre(11, 12, 13, 14, 15, 16));
    EXPECT_THAT((std::array{s.x[0], s.y[1], s.z[2], s.normalX[0], s.normalY[0], s.normalZ[0]}),
                ElementsAre(1, 5, 9, 0.25, 0.5, 0.75));
    EXPECT_EQ(std::tuple(s.vertexA[0], s.vertexB[0], s.vertexC[0], s.faceFlags[0], s.smoothing[0], s.faceMaterial[0]),
              std::tuple(2, 0, 1, 15, 77, 1));
    // The indices are the corner, the axis and the face: the z of corner b is the sixth of the
    // numbers from 21 on.
    EXPECT_EQ(s.cornerNormals[1][2][0], 26);

    const MaterialRecord& m = s.materials[1];
    // The first two of the nine bytes are one little-endian number, so 1 and 2 read as 0x201.
    EXPECT_EQ(std::tuple(m.name, m.colour, m.shininessAndStrength, m.transparency, m.selfIllumPercent, m.shading,
                         m.twoSided, m.selfIllumFlag),
              std::tuple("Skin", 0x112233U, 0x201, 3, 4, 5, 6, 7));
    EXPECT_THAT(m.currentLayer.values, ElementsAre(0, 1, 0, 0, 0));
    EXPECT_THAT(m.layers[Bump].layerNames, ElementsAre("B0", QString(kLongName)));
    EXPECT_THAT(m.layers[SelfIllum].layerNames, ElementsAre("I0"));
    EXPECT_THAT(FirstBytesOfLayers(), ElementsAre(1, 2, 3, 4, 5, 6, 7));
}

TEST_F(ProjectLayoutTest, TheSettingsAreReadFromTheirPlaces) {
    // These differ from what is expected below, to show what a load replaces. The path of the
    // brush library stays "mine" although the file says "b.dat"; the eraser takes all maps again,
    // and the file's single paint becomes the current one in place of the three.
    g_PaintState.brushLibraryPath = "mine";
    g_PaintState.eraserMaps = {};
    g_PaintState.paints = {std::vector<PaintRecord>(3, {.SpecialA = 1}), 2};
    ASSERT_TRUE(Load({}));

    // The last two, 0 and 32, come from the end of the header and not from the settings.
    EXPECT_THAT((std::array<int, 14>{g_ToolLock, g_DualLight, g_ForceTwoSided, g_LockLight, g_FastDraw, g_AmbientLevel,
                                     g_DiffuseLevel, g_BitmapViewCursorKind, g_AutoUpdate, g_BackgroundColour,
                                     g_IconCursors, g_OverwriteOldBitmaps, g_UseUndo, g_UndoBufferSize}),
                ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 32));
    EXPECT_EQ(std::tuple(g_StillRenderLevel, g_MoveRenderLevel, g_NewBitmapPrefix, g_MapPaths[31]),
              std::tuple(RenderLevel::SmoothTextured, RenderLevel::FlatTextured, "pre", "unused"));
    EXPECT_THAT(MapPathsInUse(), ElementsAre("/maps"));

    const PaintState& s = g_PaintState;
    EXPECT_EQ(std::tuple(s.foreground, s.background, s.bumpValue, s.selfIllumValue, s.opacityValue, s.shininessValue,
                         s.currentTool, s.bitmapPaintScale, s.customColours[17], s.brushLibraryPath, s.eraserMaps),
              std::tuple(2U, 3U, 4, 5, 6, 7, ToolId::Fill, 1.5, 18U, "mine", kAllMaps));

    BrushRecord brush{"Brush",       kLongNotes,    {}, 2, 1, DabSpacingMode(2), 3, 4, 5, 6, 7, 8, 9, 10,
                      BrushType(11), BrushShape(12)};
    brush.BrushHead.fill(1);
    brush.BrushHead.back() = 2;
    EXPECT_TRUE(s.brushes.entries == std::vector{brush});

    // SpecialA and SpecialB are not in the file. They come out as 128 and not as the 1 that the
    // paints before the load had.
    const PaintRecord paint{.Name = "Paint",
                            .Notes = "notes",
                            .WashHighlight = WashMode::Highlight,
                            .AOELevel = 1,
                            .ColourMap = 2,
                            .SelfIlluminationMap = 3,
                            .BumpMap = 4,
                            .ShininessMap = 5,
                            .OpacityMap = 6,
                            .SpecialPaintNo = PaintType(7),
                            .SpecialA = 128,
                            .SpecialB = 128,
                            .Reserved = 9,
                            .Wetness = 10,
                            .Dirtiness = 11,
                            .BitmapPaint = 8,
                            .XTiling = 12,
                            .YTiling = 13,
                            .TileSequence = TileSequence(14),
                            .ColourPath = "c",
                            .BumpPath = "b",
                            .SelfIllumPath = "i",
                            .ShininessPath = "s",
                            .OpacityPath = "o",
                            .AlphaPath = "a",
                            .UseColourBitMap = 1,
                            .UseBumpBitMap = 2,
                            .UseSelfIllumBitMap = 3,
                            .UseOpacityBitMap = 4,
                            .UseShininessBitMap = 5,
                            .UseAlphaBitMap = 6,
                            .AlphaFromTopLeft = 7};
    EXPECT_TRUE(s.paints.entries == std::vector{paint});
    EXPECT_EQ(s.paints.current, 0);
}

TEST_F(ProjectLayoutTest, EveryVersionIsWrittenBackAsTheNewestToTheByte) {
    // A load leaves these paths alone and a save writes them out, so they must already match the
    // bytes for the comparison below.
    g_PaintState.brushLibraryPath = "b.dat";
    g_PaintState.paintLibraryPath = "p.dat";
    // V01.00 keeps its layers in TIF files and the later versions in pcx. The last round writes no
    // layer files and reads those already there from the round before.
    for (const auto& [version, extension] : {std::pair("V01.00\n", "TIF"), {"V01.10\n", "pcx"}, {"V01.20\n", "pcx"}}) {
        if (version != QByteArray("V01.20\n")) WriteLayerFiles(extension);
        ASSERT_TRUE(Load({.version = version}));
        EXPECT_THAT(FirstBytesOfLayers(), ElementsAre(1, 2, 3, 4, 5, 6, 7));
        ASSERT_EQ(SaveProject(TempPath("p.vlm"), kWindow), TempPath("p.vlm"));
        // The saved bytes are compared with those of the newest version, whichever version was
        // loaded.
        EXPECT_TRUE(ReadWholeFile(TempPath("p.vlm")) == ProjectBytes().Bytes()) << version;
    }
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(ProjectLayoutTest, WhatIsMerelyOddIsMadeSafe) {
    WriteLayerFiles();
    // The name fills all 100 bytes of its field. The last is given up for the ending zero and
    // "../" is taken off, which leaves 96 of the 97 letters.
    ASSERT_TRUE(Load({.view = QByteArray(24, 0) + Little<float>(NAN, 0, 1, INFINITY),
                      .defaultLayers = QByteArray(12, '\xCD'),
                      .mapName = "../" + QByteArray(97, 'm'),
                      .renderLayerOnObject = 1,
                      .normalX = NAN}));
    // One sum tests them all, because a sum with an infinity or a NaN in it is not finite.
    EXPECT_TRUE(std::isfinite(g_Scene.panX + g_Scene.modelScale + g_Scene.bookmarks[0].view.panX + g_Scene.normalX[0]));
    EXPECT_FALSE(g_Scene.materials[0].paintable || g_Scene.materials[0].HasCurrentLayer(Colour));
    const MaterialRecord& material = g_Scene.materials[1];
    EXPECT_EQ(material.Slot(Bump).mapName, QString(96, u'm'));
    EXPECT_FALSE(material.renderLayerOnObject);
    // The grey 128 is the ground, 3 the value of layer 1 and 4 its alpha: 5 * -125 is -625, which
    // the shift rounds down to -3.
    EXPECT_EQ(*material.Composite(Bump).bits(), 125) << "128 + ((4 + 1) * (3 - 128) >> 8)";
}

TEST_F(ProjectLayoutTest, ARefusedFileChangesNothing) {
    const QByteArray good = ProjectBytes().Bytes();
    // Turns over all the bits of one byte and leaves the sums as they were.
    const auto flipped = [&](qsizetype offset) {
        return QByteArray(good).replace(offset, 1, Little<char>(~good[offset]));
    };
    // One message can stand for several faults, so the keys may repeat. Byte 200 lies behind the
    // header and upsets the outer sum, while the last byte belongs to the outer exclusive or. The
    // two headerSums each spoil one half and take the right other half from 140 or 144.
    const std::multimap<QString, QByteArray> cases = {
        {"Bad Project file (4).  Cannot load", flipped(200)},
        {"Bad Project file (4).  Cannot load", {}},
        {"Bad Project file (5).  Cannot load", flipped(good.size() - 1)},
        {"Bad Project file. (1)  Cannot load", ProjectBytes{.magic = "Velmaris Project File"}.Bytes()},
        {"Bad Project file. (2)  Cannot load", ProjectBytes{.headerSums = "1234" + good.sliced(144, 4)}.Bytes()},
        {"Bad Project file. (3)  Cannot load", ProjectBytes{.headerSums = good.sliced(140, 4) + "1234"}.Bytes()},
        {"VLM file is version V01.21\n\nThis version of Velmaris can only read files up to version V01.20",
         ProjectBytes{.version = "V01.21\n"}.Bytes()},
    };
    // The sums of these files are right, so the values themselves must be refused. An object of 3
    // vertices that starts at vertex 1 would need 4 of the 3 there are, and a first face of
    // 0x7FFFFFFF overflows when the count is added. A current layer of 2 is one too many for two
    // layers counted from 0, as is material 2 beside the default and one more.
    const ProjectBytes unsound[] = {
        {.counts = Little<int>(-1, 3, 1, 1)},
        {.counts = Little<int>(1, 3, 0x7FFFFFFF, 1)},
        {.counts = Little<int>(1, 3, 1, 0x7FFFFFFF)},
        {.bookmarkCount = 21},
        {.bookmarkCount = -1},
        {.objectRuns = Little<int>(3, 1, 1, 0)},
        {.objectRuns = Little<int>(3, 1, 0, 0x7FFFFFFF)},
        {.layerSize = Little<int>(0, 1)},
        {.layerSize = Little<int>(2, 16385)},
        {.currentLayers = Little<uint8_t>(0, 2, 0, 0, 0)},
        {.currentLayers = Little<uint8_t>(0, 255, 0, 0, 0)},
        {.layerCounts = Little<uint8_t>(1, 21, 1, 1, 1)},
        {.layerCounts = Little<uint8_t>(0, 2, 1, 1, 1)},
        {.lastZ = NAN},
        {.corners = Little<int>(0, 1, 3)},
        {.corners = Little<int>(-1, 1, 2)},
        {.faceMaterial = 2},
        {.mapPathCount = 33},
        {.tableCounts = Little<int>(0, 1)},
        {.tableCounts = Little<int>(1, 101)},
        {.missingBytes = 1},
    };
    const auto expectRefusal = [&](const QString& message, const QByteArray& bytes) {
        user.messages.clear();
        EXPECT_FALSE(LoadProject(WriteFile("p.vlm", bytes)));
        EXPECT_THAT(user.messages, ElementsAre(message));
        // These are the values of a fresh state. The file would have set the undo to 0, the tool
        // lock to 1 and the brush to "Brush", so a load that stopped halfway would show.
        EXPECT_EQ(
            std::tuple(g_Scene.objectCount, g_Scene.rotX, g_UseUndo, g_ToolLock, g_PaintState.currentBrush().Name),
            std::tuple(kNoScene, 512, 1, 0, "<Default Brush>"));
    };
    for (const auto& [message, bytes] : cases) expectRefusal(message, bytes);
    for (const ProjectBytes& project : unsound) {
        // The rows have no names, so a failure is reported with the row's index, counted from 0.
        SCOPED_TRACE(&project - unsound);
        expectRefusal("Bad Project file.  Cannot load", project.Bytes());
    }
}

}  // namespace
