/*
 * Checks how LoadMaterialMaps turns the map names of a material into pictures. Each test puts
 * files in a temporary folder, sets the map paths and names maps in material 1, then looks at the
 * layers that were made and at what the user was told or asked. The user's answers and chosen
 * files are lined up beforehand, so they must be in place before the maps are loaded.
 */
#include "formats/map_search.h"

#include "formats/format_test.h"
#include "platform/image_files.h"
#include "platform/prompts.h"
#include "platform/system_memory.h"
#include "scene/preferences.h"
#include "support/test_pictures.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::ResultOf;
using testing::StartsWith;
using enum MapType;

// One pixel wide, with `bottom` below white.
QByteArray GreyTarga(int bottom) {
    // Nine 16-bit numbers make the 18 bytes of a Targa header: type 3 is uncompressed grey, and 1,
    // 2 and 8 are the width, the height and the bits of a pixel. Rows are stored from the bottom
    // up, so `bottom` comes first.
    return Little<std::uint16_t>(0, 3, 0, 0, 0, 0, 1, 2, 8) + Little<std::uint8_t>(bottom, 255);
}

auto Starts(const char* text) {
    return ResultOf([](const QString& message) { return message.toStdString(); }, StartsWith(text));
}

class MapSearchTest : public FormatTest {
protected:
    // Material 0 is the default one, so the material under test is number 1.
    MapSearchTest() { MakeMaterials(1); }

    static MaterialRecord& Material() { return g_Scene.materials[1]; }
};

TEST_F(MapSearchTest, TheFirstPathThatHasTheNameInAnyCaseWins) {
    WriteFile("second/bump.tga", GreyTarga(2));
    WriteFile("third/BUMP.TGA", GreyTarga(3));
    // The first folder does not exist and is passed over. The second wins although only the third
    // has the name in the same case, which the 2 among the texels shows.
    SetMapPaths({TempPath("first"), TempPath("second"), TempPath("third")});
    Material().Slot(Bump).mapName = "BUMP.TGA";
    // This slot is not searched for: the name exists nowhere, yet no question is asked.
    Material().mapSlots[MapSlotIndex::Texture2].mapName = "never.tga";
    ASSERT_TRUE(LoadMaterialMaps(g_Scene, questions));
    EXPECT_THAT(TexelBytes(Material().CurrentImage(Bump)), ElementsAre(2, 255));
    EXPECT_THAT(user.messages + user.questions, IsEmpty());
}

TEST_F(MapSearchTest, ANameReachesNeitherTheCurrentFolderNorOneOutsideThePaths) {
    WriteFile("map.tga", GreyTarga(1));
    // Written only so that the folder "maps" exists.
    WriteFile("maps/other.tga", {});
    SetMapPaths({TempPath("maps")});
    Material().Slot(Bump).mapName = "../map.tga";
    ASSERT_TRUE(LoadMaterialMaps(g_Scene, questions));
    EXPECT_FALSE(Material().HasCurrentLayer(Bump));
    EXPECT_THAT(
        user.questions,
        ElementsAre("map.tgacould not be found in your current map paths. Would you like to locate it manually?"));
}

TEST_F(MapSearchTest, AFolderFoundByHandServesTheNextMap) {
    user.files = {WriteFile("found/other name.tga", GreyTarga(1))};
    // Two questions are answered yes for the first map, and the folder of the chosen file becomes
    // a map path. The second map is then found there without a question.
    user.answers = {true, true};
    WriteFile("found/b.tga", GreyTarga(2));
    Material().Slot(Opacity).mapName = "o.tga";
    Material().Slot(Bump).mapName = "b.tga";
    ASSERT_TRUE(LoadMaterialMaps(g_Scene, questions));
    EXPECT_THAT(Material().currentLayer.values, ElementsAre(0, 1, 1, 0, 0));
    EXPECT_THAT(MapPathsInUse(), ElementsAre(TempPath("found")));
    EXPECT_EQ(user.questions.size(), 2);
    EXPECT_EQ(user.fileRequests.at(0).initialPath, "o.tga");
}

TEST_F(MapSearchTest, AFullListOfPathsTakesNoMore) {
    // The list is full, so the folder of the chosen file cannot be added. The map itself is still
    // used.
    SetMapPaths(QStringList(32, "nowhere"));
    user.files = {WriteFile("b.tga", GreyTarga(1))};
    user.answers = {true, true};
    Material().Slot(Bump).mapName = "b.tga";
    ASSERT_TRUE(LoadMaterialMaps(g_Scene, questions));
    EXPECT_TRUE(Material().HasCurrentLayer(Bump));
    EXPECT_THAT(user.messages, ElementsAre("Sorry, you can only have 32 Map Paths and those are already used"));
}

TEST_F(MapSearchTest, GifsAndDamagedFilesAreReportedAndLeftOut) {
    const QByteArray gif =
        QByteArray::fromHex("47494638376101000100800000ffffff0000002c00000000010001000002024401003b");
    // "a.GIF" is refused for its extension, though its contents are a Targa, and "b.tga" for its
    // contents. The same bytes under the extension "mat" do load, which is the single 1 among the
    // layers below.
    const std::tuple<MapType, const char*, QByteArray> files[] = {{Colour, "a.GIF", GreyTarga(1)},
                                                                  {Opacity, "b.tga", gif},
                                                                  {Bump, "c.mat", gif},
                                                                  {Shininess, "d.png", "damaged"}};
    for (const auto& [type, name, contents] : files) {
        WriteFile(name, contents);
        Material().Slot(type).mapName = name;
    }
    SetMapPaths({"."});
    ASSERT_TRUE(LoadMaterialMaps(g_Scene, questions));
    EXPECT_THAT(Material().currentLayer.values, ElementsAre(0, 1, 0, 0, 0));
    EXPECT_THAT(user.messages,
                ElementsAre(Starts("Due to "), Starts("Much as we admire"),
                            "./d.png  -  file load error.  Possibly corrupt file, or unsupported file type."));
    EXPECT_THAT(user.questions, IsEmpty());
}

// Reading a map of 1024 x 1024 texels takes 11 MB for a moment: 8 bytes a texel in the imaging library and 3 in our
// picture. Each map that has been read then holds 3 MB until its layers are made.
TEST_F(MapSearchTest, EachMapIsReadInTheMemoryThatTheMapsBeforeItLeft) {
    constexpr std::int64_t kTexels = 1024 * 1024;
    ASSERT_EQ(ImgWriteFile(MakePicture(TestColour, QImage::Format_BGR888, {1024, 1024}), "one.png"),
              ImageWrite::Written);
    SetMapPaths({"."});
    for (MapSlot& slot : Material().mapSlots) slot.mapName = "one.png";
    std::int64_t mostHeld = 0;
    const auto leaving = [&mostHeld](std::int64_t room) {
        return [room, &mostHeld] {
            std::int64_t held = 0;
            // Counts what the material holds at the moment the gauge is asked, so the room shrinks
            // with each map that has been read.
            for (const MapSlot& slot : Material().mapSlots) held += slot.mapImage.Stride() * slot.mapImage.height();
            mostHeld = std::max(mostHeld, held);
            return kMemoryReserve + room - held;
        };
    };

    // The first map needs 11 of the 13 MB and then holds 3. The 10 left are too few for the
    // second, so loading fails and the first is given up too.
    const MemoryGauge previous = InstallMemoryGauge(leaving(13 * kTexels));
    EXPECT_FALSE(LoadMaterialMaps(g_Scene, questions));
    EXPECT_EQ(mostHeld, 3 * kTexels);
    EXPECT_TRUE(std::ranges::all_of(Material().mapSlots, [](const MapSlot& slot) { return slot.mapImage.IsEmpty(); }));
    EXPECT_THAT(user.messages, ElementsAre(kOutOfMemoryText));

    // Before the fifth map 12 MB are held and 36 are free, so all of them fit. Five maps are read
    // from the slots, one for each layer stack.
    InstallMemoryGauge(leaving(48 * kTexels));
    EXPECT_TRUE(LoadMaterialMaps(g_Scene, questions));
    EXPECT_EQ(mostHeld, 5 * 3 * kTexels);
    EXPECT_THAT(Material().currentLayer.values, ElementsAre(1, 1, 1, 1, 1));
    // The gauge refers to a local variable of this test, so it must not stay installed after it.
    InstallMemoryGauge(previous);
}

}  // namespace
