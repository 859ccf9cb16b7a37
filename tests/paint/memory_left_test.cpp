// What the map's size, a font or a picture decides the size of is made only when it fits in the memory left. The
// system would promise it anyway, and end the program once it was used.
#include "support/memory_left.h"

#include <functional>

#include <QFont>

#include "paint/dab_test.h"
#include "paint/fill.h"
#include "paint/floater.h"
#include "paint/floater_block.h"
#include "paint/floater_preview.h"
#include "paint/image_operations.h"
#include "paint/layer_operations.h"
#include "paint/selection.h"
#include "platform/prompts.h"
#include "scene/dib_files.h"

namespace {

using testing::IsEmpty;
using enum MapType;

// A colour layer of the map takes 720,000 bytes, and its alpha 240,000.
constexpr int kWidth = 600;
constexpr int kHeight = 400;
// 102,400 bytes above the reserve, less than the 240,000 of the map's alpha alone, so a whole
// plane cannot fit. The 64 MiB of kEnough hold several layers of this size.
constexpr std::int64_t kTooLittle = kMemoryReserve + (100 << 10);
constexpr std::int64_t kEnough = kMemoryReserve + (64 << 20);

class MemoryLeftTest : public DabTest {
protected:
    MemoryLeftTest() {
        AddLayer(LoadSquareScene(kWidth, kHeight), Colour, 0, 0);
        g_PaintState.foreground = MakeColour(10, 20, 30, 255);
    }

    static bool ColourChanged(const CDIB& before) { return !(Canvas().CurrentImage(Colour) == before); }

    // Text takes its size from the font and not from the map, so the letters must be large for
    // their planes to exceed the 100 KiB left.
    static QFont LargeFont() {
        QFont font;
        font.setPixelSize(300);
        return font;
    }

    // Raises the limit just for its own work. The case that copies a floater calls it while too
    // little is left, and relies on the smaller limit being back in force once the planes are
    // returned.
    static FloaterPlanes WholeMapPlanes() {
        const MemoryLeft enough(kEnough);
        FloaterPlanes planes;
        EXPECT_TRUE(planes.Create(Canvas().LayerBounds().size()));
        return planes;
    }
};

// The test's own copy, which the memory left does not limit.
CDIB Snapshot(const CDIB& image) {
    // The returned copy is built before this local is destroyed, so it is still made under the
    // larger limit.
    const MemoryLeft enough(kEnough);
    return image;
}

TEST_F(MemoryLeftTest, WhatGrowsWithTheMapAFontOrAPictureIsRefusedWithTheMessageWhenItDoesNotFit) {
    const SelectionRecord wholeMap{
        .material = 1, .press = DabAt({kWidth - 1, kHeight - 1}).position, .corner = DabAt({0, 0}).position};
    const struct {
        const char* what;
        std::function<bool()> done;
        bool tellsUser = true;  // else it only fails, and its caller tells
    } cases[] = {
        {"a new layer", [] { return AppendNewLayer(Canvas(), Colour, "New"); }},
        {"a fill",
         [] {
             const CDIB before = Snapshot(Canvas().CurrentImage(Colour));
             // The result is read from the layer, since a fill that is refused must leave it as
             // the copy shows.
             FillTool(FillMode::All, {}, DabAt({5, 5}).position, 1);
             return ColourChanged(before);
         }},
        {"a floater lifted from the whole map", [&] { return LiftFloater(wholeMap, LiftMode::Copy); }},
        {"a text floater at a large size", [] { return CreateTextFloater("Velmaris", LargeFont()); }},
        {"a text floater's drop",
         [] {
             {
                 // Lets the floater come into being, and ends before the drop, so that the drop
                 // alone meets the limit under test.
                 const MemoryLeft enough(kEnough);
                 EXPECT_TRUE(CreateTextFloater("V", LargeFont()));
                 PlaceFloater(1, {kWidth / 2, kHeight / 2});
             }
             g_PaintState.foreground = MakeColour(250, 0, 0, 255);  // not the fill's
             const CDIB before = Snapshot(Canvas().CurrentImage(Colour));
             DropFloater();
             return ColourChanged(before);
         }},
        {"a turn of a layer",
         [] { return TurnLayer(Canvas().CurrentImage(Colour), Canvas().CurrentAlpha(Colour), Turn::Half); }},
        {"an inverted layer", [] { return InvertLayer(Canvas().CurrentImage(Colour)); }},
        {"a picture made a layer's image",
         [] {
             CDIB image;
             return ImgGetDib(QImage(kWidth, kHeight, QImage::Format_RGB32), 24, image);
         },
         false},
        {"a floater copied for the clipboard", [] { return !WriteFloaterBlock(WholeMapPlanes()).isEmpty(); }, false},
        {"a floater pasted from the clipboard",
         [] {
             // Called on the spot, so that the larger limit ends with the lambda and reading the
             // block back is what runs short.
             const QByteArray block = [] {
                 const MemoryLeft enough(kEnough);
                 return WriteFloaterBlock(WholeMapPlanes());
             }();
             FloaterPlanes planes;
             return ReadFloaterBlock(block, planes) == BlockResult::Ok;
         },
         false},
    };
    // Runs each case twice, first short of memory and then with plenty. The second run shows that
    // the first failed for want of memory and left nothing behind that stops a retry.
    for (const auto& [what, done, tellsUser] : cases) {
        SCOPED_TRACE(what);
        {
            const MemoryLeft tooLittle(kTooLittle);
            EXPECT_FALSE(done());
        }
        EXPECT_EQ(std::exchange(user.messages, {}), tellsUser ? QStringList{kOutOfMemoryText} : QStringList{});
        const MemoryLeft enough(kEnough);
        EXPECT_TRUE(done());
        EXPECT_THAT(std::exchange(user.messages, {}), IsEmpty());
        // Lifting and creating text leave a floater, which would otherwise still be there for the
        // next case.
        DiscardFloater();
    }
}

}  // namespace
