/*
 * Checks loading pictures into the two planes of a layer, image and alpha, and saving them again.
 * Expected pictures are functions from a pixel to its colour, which MakePicture turns into images
 * for an exact comparison. Files are chosen by a scripted user, whose recorded requests and
 * messages are checked too. The fixture starts with a layer whose image is grey 50 and whose alpha
 * is 60, so an untouched plane can be told from a loaded one.
 */
#include "formats/layer_image_files.h"

#include "library/paint_state.h"
#include "platform/files.h"
#include "scene/dib_files.h"
#include "support/program_test.h"
#include "support/test_pictures.h"
#include "support/test_scenes.h"

using testing::ElementsAre;

namespace {

using ColourAt = std::function<QRgb(int, int)>;

ColourAt Plain(int grey) {
    return [grey](int, int) { return Grey(grey); };
}

// No difference at all is allowed, not even from rounding.
bool Shows(const CDIB& plane, const ColourAt& colourAt) {
    return LargestDifference(ImgFromBitmap(plane), MakePicture(colourAt)) == 0;
}

class LayerImageFiles : public ProgramTest {
protected:
    // Written by Qt, as a BMP file.
    QString PictureFile(const QString& name, const ColourAt& colourAt, QSize size = {13, 7}) const {
        EXPECT_TRUE(MakePicture(colourAt, QImage::Format_BGR888, size).save(TempPath(name), "BMP"));
        return TempPath(name);
    }

    // Answers the file question with a fixed name and reads the result back. The picture is null
    // if nothing was written, but a file left by an earlier call in the same test would be read
    // instead.
    QImage Saved(const LayerAddress& source, SaveOptions options) {
        user.files = {TempPath("saved.bmp")};
        SaveLayerToFile(source, options, "name");
        return QImage(TempPath("saved.bmp"));
    }

    // Declared before the layer, whose initializer adds to this material.
    MaterialRecord& material = LoadSquareScene(13, 7);
    const LayerAddress layer{1, MapType::Colour, AddLayer(material, MapType::Colour, 50, 60)};
};

TEST_F(LayerImageFiles, EachChoiceLoadsItsPlanes) {
    // A second pixel has the colour of the corner, and a third differs from it in one byte only.
    const auto picture = [](int x, int y) { return y != 2 || x > 1 ? TestColour(x, y) : qRgb(x, 0, 250); };
    // Alpha is 0 at the corner and at its twin in the third row. The near match beside the twin
    // stays at 255, so only an exact match is keyed out.
    const auto keyed = [](int x, int y) { return Grey(x == 0 && (y == 0 || y == 2) ? 0 : 255); };
    const QString colours = PictureFile("colours.bmp", picture);
    const QString greys = PictureFile("greys.bmp", TestGrey);
    const struct {
        LoadChoice choice;
        std::deque<QString> files;
        ColourAt image, alpha;
    } cases[] = {
        {LoadChoice::ImageOnly, {colours}, picture, Plain(60)},
        {LoadChoice::ImageOpaque, {colours}, picture, Plain(255)},
        {LoadChoice::ImageKeyedByCorner, {colours}, picture, keyed},
        {LoadChoice::ImageAndAlphaFile, {colours, greys}, picture, TestGrey},
        {LoadChoice::AlphaOnly, {greys}, Plain(50), TestGrey},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.choice));
        // Both planes are reset for each case, as ImageOnly must leave the alpha at 60 and
        // AlphaOnly the image at 50.
        layer.Image().Fill(50);
        layer.Alpha().Fill(60);
        user.files = test.files;
        EXPECT_TRUE(LoadLayerFromFile(layer, test.choice));
        EXPECT_TRUE(Shows(layer.Image(), test.image));
        EXPECT_TRUE(Shows(layer.Alpha(), test.alpha));
        // Only the last request is looked at. With two files the image is asked for first and the
        // alpha second, so the alpha's title is expected there.
        EXPECT_EQ(user.fileRequests.back().title,
                  test.files.back() == greys ? "Load Image into Alpha" : "Load Image into Map");
    }
}

TEST_F(LayerImageFiles, APictureTakesTheSizeAndDepthOfTheLayer) {
    const LayerAddress bump{1, MapType::Bump, kBaseLayer};
    // The picture is 40 by 3 and the layer 13 by 7. One plain colour keeps its value however it is
    // scaled.
    const QString red = PictureFile("red.bmp", [](int, int) { return qRgb(255, 0, 0); }, {40, 3});
    ASSERT_TRUE(LoadIntoLayer(bump.Image(), bump.Alpha(), LoadChoice::ImageOnly, red));
    EXPECT_EQ(bump.Image().bitsPerPixel(), 8);
    // Grey is the mean of the three channels: (255 + 0 + 0) / 3 = 85.
    EXPECT_TRUE(Shows(bump.Image(), Plain(85)));
}

TEST_F(LayerImageFiles, ARefusedCancelledOrUnreadableFileLeavesBothPlanesAlone) {
    const QString good = PictureFile("good.bmp", TestColour);
    // The contents are a good BMP, so only the ending can be the reason to refuse it, whatever its
    // case.
    const QString gif = PictureFile("named.GiF", TestColour);
    const QString broken = WriteFile("broken.tga", "no picture");
    const QString loadError = broken + "  -  file load error.\nPossibly corrupt or missing file.";
    const struct {
        LoadChoice choice;
        std::deque<QString> files;
        // A single file for ImageAndAlphaFile means that the second question is cancelled, for
        // which no message is expected. In the case with the GIF second, the first picture is good
        // and still must not reach the layer.
        QStringList messages;
    } cases[] = {
        {LoadChoice::ImageOnly, {gif}, {"Gif Format not supported"}},
        {LoadChoice::ImageAndAlphaFile, {good, gif}, {"Gif Format not supported"}},
        {LoadChoice::ImageAndAlphaFile, {good}, {}},
        {LoadChoice::ImageOpaque, {broken}, {loadError}},
        {LoadChoice::ImageKeyedByCorner, {broken}, {loadError}},
    };
    for (const auto& test : cases) {
        user.files = test.files;
        user.messages.clear();
        EXPECT_FALSE(LoadLayerFromFile(layer, test.choice));
        EXPECT_EQ(user.messages, test.messages);
        // The planes are not refilled between cases, so damage from one would show in the next as
        // well.
        EXPECT_TRUE(Shows(layer.Image(), Plain(50)) && Shows(layer.Alpha(), Plain(60)));
    }
}

TEST_F(LayerImageFiles, EachChoiceSavesItsPictureUpright) {
    // Rises to the right and downwards, so a mirrored or upturned picture would differ. Pixel (3,
    // 1) has 60 + 30 = 90, and (12, 6) would have 420 and is held at 255.
    const auto alphaAt = [](int x, int y) { return std::min(20 * x + 30 * y, 255); };
    const auto alpha = [&](int x, int y) { return Grey(alphaAt(x, y)); };
    const auto over = [&](int m) {
        // The shift rounds down, also below zero. Grey 55 at alpha 90 over white gives 255 +
        // ((-200 * 90) >> 8) = 255 - 71 = 184. Full alpha is not quite opaque: 200 over black
        // gives 51000 >> 8 = 199.
        return [&, m](int x, int y) { return Grey(m + (((qRed(TestGrey(x, y)) - m) * alphaAt(x, y)) >> 8)); };
    };
    const std::pair<SaveChoice, ColourAt> cases[] = {{SaveChoice::OverBlack, over(0)},
                                                     {SaveChoice::OverWhite, over(255)},
                                                     {SaveChoice::ColourOnly, TestGrey},
                                                     {SaveChoice::AlphaOnly, alpha}};
    // One map of each depth, so that both the colour and the grey form of the blending are
    // covered.
    for (const MapType type : {MapType::Colour, MapType::Bump}) {
        const LayerAddress painted{1, type, AddLayer(material, type, 0, 0)};
        // The planes are filled from pictures made by the same functions that give the expected
        // results.
        ASSERT_TRUE(ImgGetDib(MakePicture(TestGrey), MapInfo(type).bitsPerPixel, painted.Image()));
        ASSERT_TRUE(ImgGetDib(MakePicture(alpha), 8, painted.Alpha()));
        for (const auto& [choice, expected] : cases) {
            EXPECT_EQ(LargestDifference(Saved(painted, {choice}), MakePicture(expected)), 0)
                << static_cast<int>(choice);
        }
    }
}

TEST_F(LayerImageFiles, TheCompositeIsSavedOpaqueAndHasNoAlphaToSave) {
    const LayerAddress composite{1, MapType::Colour, kCompositeLayer};
    // This has to come first: no saved.bmp exists yet, so a null picture proves that nothing was
    // written.
    EXPECT_TRUE(Saved(composite, {SaveChoice::AlphaOnly}).isNull());
    EXPECT_THAT(user.messages, ElementsAre("No alpha map in Render Layer or base paint layer"));
    // Blending with an alpha of 255 would give (128 * 255) >> 8 = 127, so 128 shows that the
    // composite is saved as it is.
    EXPECT_EQ(LargestDifference(Saved(composite, {SaveChoice::OverBlack}), MakePicture(Plain(128))), 0);
}

TEST_F(LayerImageFiles, TheMeshGoesIntoTheFileInTheBackgroundColourButNotIntoTheLayer) {
    g_PaintState.background = MakeColour(240, 30, 0, 9);
    // Moves one corner of the mesh, so that a line passes through pixel (3, 1) but not through (9,
    // 5).
    g_Scene.vA[0] = g_Scene.vB[0] = 0xC000;
    const SaveOptions withMesh{SaveChoice::ColourOnly, true};
    const QImage saved = Saved(layer, withMesh);
    EXPECT_EQ(saved.pixel(3, 1), qRgb(240, 30, 0));
    EXPECT_EQ(saved.pixel(9, 5), Grey(50));
    // On a grey map the line takes the mean of the background colour, (240 + 30 + 0) / 3 = 90, and
    // not the fourth value, 9.
    EXPECT_EQ(Saved({1, MapType::Bump, kBaseLayer}, withMesh).pixel(3, 1), Grey(90));
    // The lines are drawn for the file alone, and the layer keeps its grey 50.
    EXPECT_TRUE(Shows(layer.Image(), Plain(50)));
}

TEST_F(LayerImageFiles, AFailedSaveIsReportedAndLeavesTheOldFile) {
    // One ending cannot be written as a picture, and the other is refused by name.
    for (const char* name : {"notes.txt", "old.GIF"}) {
        // The file exists beforehand, so a save that emptied it before failing would be noticed.
        const QString path = WriteFile(name, "old");
        user.files = {path};
        SaveLayerToFile(layer, {}, "../Layer - ..\\map.jpg");
        EXPECT_EQ(ReadWholeFile(path), "old");
    }
    EXPECT_THAT(user.messages, ElementsAre("Error saving notes.txt", "Gif Format not supported"));
    // Slashes of both kinds become underscores, so a name with ".." in it cannot lead the proposal
    // out of the folder.
    EXPECT_EQ(user.fileRequests.back().initialPath, TempPath(".._Layer - .._map.jpg"));
}

}  // namespace
