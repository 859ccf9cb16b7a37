/*
 * Runs SaveAllMaps over small square scenes and checks the files, dialogs and messages that come
 * of it. A test names maps on the material, queues the user's answers in user.files, saves, and
 * then compares the recorded requests, the messages and the folder's contents. Answers are used up
 * in order, one to a dialog, and a dialog that finds none left counts as cancelled. Where pixels
 * matter, they are mostly read back through a separate imaging program, so that a mistake shared
 * by the program's own writer and reader would still show.
 */
#include "formats/save_maps.h"

#include <QDir>

#include "formats/format_test.h"
#include "platform/image_files.h"
#include "platform/prompts.h"
#include "render/compositor.h"
#include "support/memory_left.h"
#include "support/test_pictures.h"
#include "support/test_scenes.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum MapType;

class SaveMapsTest : public FormatTest {
protected:
    SaveMapsTest() { QDir().mkdir("out"); }

    QStringList Titles() const {
        QStringList titles;
        for (const FileRequest& request : user.fileRequests) titles << request.title;
        return titles;
    }

    // Looks in the folder of the last save and lists by name, which is QDir's default, not in the
    // order of saving. A .ppm that ReadBack left there would be listed too.
    static QStringList SavedFiles() { return QDir(g_LastMapsDir).entryList(QDir::Files); }
    static QImage ReadBack(const QString& path) {
        RunOtherImaging({"read", path});
        return QImage(path + ".ppm");
    }
};

TEST_F(SaveMapsTest, EveryFormatOfTheFilterIsWrittenUpright) {
    MaterialRecord& material = LoadSquareScene(32, 32, {{true}});
    CDIB& composite = material.Composite(Colour);
    // Row 0 of a map is its bottom row and byte 2 of a texel is red, so this reddens the lower
    // half: the file must have 128 at y = 2 and 250 at y = 29. The margin of 4 allows for JPEG
    // loss.
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 32; ++x) composite.Texel(x, y)[2] = 250;
    }
    for (const QString extension : {"jpg", "bmp", "tga", "tif", "pcx", "png", "iff"}) {
        const QString path = TempPath("out/map." + extension);
        user.files = {path};
        SaveAllMaps(g_Scene);
        const QImage picture = ReadBack(path);
        EXPECT_NEAR(qRed(picture.pixel(5, 2)), 128, 4) << qPrintable(extension);
        EXPECT_NEAR(qRed(picture.pixel(5, 29)), 250, 4) << qPrintable(extension);
    }
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(SaveMapsTest, OnlyTheFirstAndMissingOrSharedNamesAreAskedFor) {
    MaterialRecord& material = LoadSquareScene(2, 2);
    material.Slot(Colour).mapName = "colour.png";
    // The folder part is dropped: the map lands beside the others as bump.png.
    material.Slot(Bump).mapName = "../bump.png";
    // Opacity meets the clash first and is asked for. Once it is called opacity.png, same.png
    // belongs to Shininess alone, which is written without a question.
    material.Slot(Opacity).mapName = material.Slot(Shininess).mapName = "same.png";
    user.files = {TempPath("out/first.png"), TempPath("out/opacity.png"), TempPath("out/illum.png")};
    SaveAllMaps(g_Scene);

    EXPECT_THAT(Titles(),
                ElementsAre("Save Canvas - Colour Map", "Save Canvas - Opacity Map", "Save Canvas - Illumination Map"));
    EXPECT_EQ(user.fileRequests[1].initialPath, TempPath("out/same.png"));
    EXPECT_EQ(user.fileRequests[1].defaultExtension, "");
    EXPECT_EQ(user.fileRequests[2].defaultExtension, "jpg");
    EXPECT_THAT(user.messages, ElementsAre("same.png is in use by more than one material or map-type.\nIf you don't "
                                           "change the name of one of them,  it will be overwitten by the other"));
    EXPECT_THAT(SavedFiles(), ElementsAre("bump.png", "first.png", "illum.png", "opacity.png", "same.png"));
    EXPECT_EQ(material.Slot(Colour).mapName, "first.png");
}

TEST_F(SaveMapsTest, CancelAndFailureEndTheRun) {
    MaterialRecord& material = LoadSquareScene(2, 2);
    // A named map needs no dialog, so the absence of opacity.png at the end shows that both runs
    // stopped before reaching it.
    material.Slot(Opacity).mapName = "opacity.png";
    user.files = {TempPath("out/colour.png")};
    SaveAllMaps(g_Scene);
    EXPECT_THAT(user.messages, IsEmpty());

    material.Slot(Bump).mapName = "bump.unknown";
    user.files = {TempPath("out/colour.png")};
    SaveAllMaps(g_Scene);
    EXPECT_THAT(user.messages, ElementsAre("Error saving bump.unknown"));
    EXPECT_THAT(SavedFiles(), ElementsAre("colour.png"));
}

TEST_F(SaveMapsTest, AMapTooWideForPictIsRefusedWithTheReason) {
    LoadSquareScene(kMaxPictWidth + 1, 2);
    user.files = {TempPath("out/COL.pct")};
    SaveAllMaps(g_Scene);
    EXPECT_THAT(user.messages, ElementsAre("Error saving COL.pct\nA PICT file cannot hold a picture wider than 8191 "
                                           "texels. Please save it in another format."));
    EXPECT_THAT(SavedFiles(), IsEmpty());
}

// The file is written from the map's own rows, and needs a few of them besides: a map of 12 MB is saved into 8 MB of
// memory left, and not into 2 MB, which says so and writes nothing.
TEST_F(SaveMapsTest, AMapIsSavedInLessMemoryThanItTakes) {
    LoadSquareScene(2048, 2048, {{true}});
    // The refusal comes first, since a file left by the successful pass would spoil the check that
    // nothing was written.
    for (const auto& [left, saved] : {std::pair{2 << 20, false}, {8 << 20, true}}) {
        user.files = {TempPath("out/map.jpg")};
        const MemoryLeft memory(kMemoryReserve + left);
        SaveAllMaps(g_Scene);
        EXPECT_EQ(QFile::exists(TempPath("out/map.jpg")), saved) << left;
        EXPECT_EQ(std::exchange(user.messages, {}), saved ? QStringList() : QStringList(kOutOfMemoryText)) << left;
    }
    EXPECT_EQ(QImage(TempPath("out/map.jpg")).size(), QSize(2048, 2048));
}

TEST_F(SaveMapsTest, RenderLayerOnObjectDoesNotReachTheFile) {
    MaterialRecord& material = LoadSquareScene(2, 2);
    // The file must get the 90 of the colour layer, although the composite holds the opacity
    // layer's 255 when saving starts and must still hold it afterwards.
    material.CurrentImage(Colour).Fill(90);
    material.renderLayerOnObject = true;
    material.renderLayerType = Opacity;
    CompositeLayers(material.LayerBounds(), material);
    user.files = {TempPath("out/colour.png")};
    SaveAllMaps(g_Scene);
    EXPECT_EQ(ReadBack(TempPath("out/colour.png")).pixel(0, 0), Grey(90));
    EXPECT_EQ(*material.Composite(Colour).bits(), 255) << "the view still shows the layer";
}

}  // namespace
