// A random walk through the windows. VELMARIS_WALK_SEED and VELMARIS_WALK_STEPS choose another or a longer one, and
// QT_LOGGING_RULES=walk.debug=true lists its steps.
#include <filesystem>

#include <QApplication>
#include <QDirIterator>
#include <QWhatsThis>

#include "app/app_test.h"
#include "app/busy.h"
#include "app/scene_files.h"
#include "app/walk/random_user.h"
#include "formats/project.h"
#include "library/preferences_file.h"
#include "platform/files.h"
#include "support/project_files.h"
#include "support/test_pictures.h"

namespace {

// A variable that is set but holds no number counts as 0, not as the usual value.
int Setting(const char* variable, int usual) {
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : usual;
}

void ExpectSoundStack(const MaterialRecord& material, MapType type) {
    const LayerStack& stack = material.layers[type];
    // A paintable material has at least one layer in each stack, and any other has none.
    ASSERT_EQ(stack.layerCount() > 0, material.paintable);
    // The arrays are indexed by the same layer number, so they must be equally long before the
    // loop below reads them. A failed assertion leaves this function only.
    ASSERT_THAT((std::array{stack.alphas.size(), stack.layerNames.size(), stack.layerIds.size()}),
                testing::Each(stack.images.size()));
    if (!material.paintable) return;

    EXPECT_GE(material.currentLayer[type], 0);
    EXPECT_LT(material.currentLayer[type], stack.layerCount());
    const auto shape = [](const CDIB& image) {
        return std::array{image.width(), image.height(), image.bitsPerPixel()};
    };
    const std::array imageShape{material.layerWidth, material.layerHeight, MapInfo(type).bitsPerPixel};
    const std::array alphaShape{material.layerWidth, material.layerHeight, 8};
    for (LayerIndex layer = 0; layer < stack.layerCount(); ++layer) {
        EXPECT_EQ(shape(stack.images[layer]), imageShape);
        // The composite's alpha plane is not compared.
        if (layer == kCompositeLayer) continue;
        EXPECT_EQ(shape(stack.alphas[layer]), alphaShape);
    }
}

// Called by the walk between steps. False, after any failure in the test so far, ends it, so the
// last logged step is the one that did the damage.
bool IsSound() {
    EXPECT_FALSE(IsBusy());
    // What's This mode sets a cursor of its own, so an override is allowed there.
    EXPECT_TRUE(!QApplication::overrideCursor() || QWhatsThis::inWhatsThisMode());
    for (const MaterialRecord& material : g_Scene.materials) {
        for (const MapType type : kMapTypes) ExpectSoundStack(material, type);
    }
    return !testing::Test::HasFailure();
}

// Fills the temporary folder that RandomUser chooses its files from. It must hold files before the
// walk starts, since a file is drawn from its listing.
class Walk : public AppTest {
protected:
    // Small models, pictures, brushes and libraries for the walk to find.
    Walk() {
        for (const char* kind : {"studio", "lightwave", "pcx", "brush_bmp", "library"}) {
            for (QDirIterator seeds(SourcePath("tests/fuzz/inputs/") + kind, {"seed*"}); seeds.hasNext();) {
                const QFileInfo seed = seeds.nextFileInfo();
                WriteFile(seed.fileName(), ReadWholeFile(seed.filePath()).value());
            }
        }
        WriteFile("pumpkin.lwo", ReadWholeFile(SourcePath("samples/pumpkin.lwo")).value());
        std::filesystem::copy(SourcePath("resources/starter").toStdString(), TempPath({}).toStdString(),
                              std::filesystem::copy_options::recursive);
        LoadPreferences();
        EXPECT_TRUE(MakePicture(TestColour).save(TempPath("picture.bmp")));
        // A size of 24 by 17 has unequal sides, so swapped width and height would show in the
        // shapes compared above.
        LoadSquareScene(24, 17);
        EXPECT_TRUE(SaveProject(TempPath("square.vlm"), {}));
    }
};

}  // namespace

TEST_F(Walk, LeavesTheProgramSoundAfterEveryStep) {
    frame.resize(560, 480);
    // Opened before the walk, so that the first steps already have something to paint on.
    OpenSceneFile(view, TempPath("square.vlm"));
    // The temporary user lives until Walk returns, and its refusal to close the frame ends with
    // it.
    RandomUser(frame, TempPath({}), Setting("VELMARIS_WALK_SEED", 1))
        .Walk(Setting("VELMARIS_WALK_STEPS", 1000), IsSound);
}
