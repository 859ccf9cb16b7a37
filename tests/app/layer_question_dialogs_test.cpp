/*
 * Checks the dialogs that ask for the size and kind of a layer's texture. Each test sets a handler
 * that fills in the dialog as a user would, then calls the question, which returns an optional
 * choice that is empty after Cancel. Refused input leaves the dialog open, so one handler can make
 * several attempts.
 */
#include "app/dialogs/layer_question_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QSpinBox>

#include "app/app_test.h"

namespace {

using testing::ElementsAre;
using LayerQuestionDialogsTest = AppTest;

// Relies on the dialog creating the width box before the height box, as findChildren returns them
// in that order. Selecting all first makes the typed text replace the old value.
void TypeSize(QDialog& dialog, const char* width, const char* height) {
    const QList<QSpinBox*> boxes = dialog.findChildren<QSpinBox*>();
    for (const auto& [box, text] : {std::pair(boxes[0], width), {boxes[1], height}}) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
}

TEST_F(LayerQuestionDialogsTest, BitmapTextureRefusesImpossibleSizesAndIgnoresSigns) {
    OnNextDialog([](QDialog& dialog) {
        // The sizes 0 and 16385 lie just outside the range and are refused with a message each,
        // while the dialog stays open. In the last round the minus sign is dropped, so -16384 by 7
        // is accepted as 16384 by 7.
        for (const auto& [width, height] : {std::pair("0", "5"), {"5", "16385"}, {"-16384", "7"}}) {
            EXPECT_TRUE(dialog.isVisible());
            TypeSize(dialog, width, height);
            Click(dialog, "OK");
        }
    });
    const auto choice = LayerQuestionDialogs().AskBitmapTexture({}, {});
    ASSERT_TRUE(choice);
    EXPECT_TRUE(choice->generate);
    EXPECT_EQ(choice->size, QSize(16384, 7));
    EXPECT_EQ(user.messages.size(), 2);
}

TEST_F(LayerQuestionDialogsTest, TheDiffuseColourNeedsNoSize) {
    OnNextDialog([](QDialog& dialog) {
        // A size of 0 by 0 would be refused for a generated bitmap. It passes here because the
        // diffuse colour is used instead.
        TypeSize(dialog, "0", "0");
        Click(dialog, "Use the diffuse colour for rendering");
        Click(dialog, "OK");
    });
    EXPECT_FALSE(LayerQuestionDialogs().AskBitmapTexture({}, {}).value().generate);

    OnNextDialog([](QDialog& dialog) { Click(dialog, "Cancel"); });
    EXPECT_FALSE(LayerQuestionDialogs().AskBitmapTexture({}, {}));
}

TEST_F(LayerQuestionDialogsTest, TexturemapSizeTakesARowsSizeAndEachRowsPlacement) {
    using enum MapPlacement;
    MaterialRecord material;
    material.Slot(MapType::SelfIllum).mapName = "glow.tga";
    ASSERT_TRUE(material.Slot(MapType::SelfIllum).mapImage.Create24(64, 32));
    OnNextDialog([](QDialog& dialog) {
        // A widget gets its focus event only in the active window, and the size is taken from a
        // row when the row gets the focus.
        ASSERT_TRUE(Eventually([&] { return QApplication::activeWindow() == &dialog; }));
        EXPECT_EQ(dialog.findChild<QSpinBox*>()->value(), 512);
        // Spin boxes contain line edits of their own. Looking only at direct children leaves those
        // out, so the indices count the rows.
        const QList<QLineEdit*> rows = dialog.findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
        EXPECT_EQ(rows[0]->text(), "Colour: <None Loaded>  200 x 200");
        EXPECT_EQ(rows[2]->text(), "Illum: glow.tga  64 x 32");
        rows[2]->setFocus();
        // The button number 2 leads to index 3 of the placements below, so the two must not be
        // taken for the same numbering.
        Click(dialog, "Decal", 2);
        Click(dialog, "OK");
    });
    const auto choice = LayerQuestionDialogs().AskTexturemapSize(material, {{512, 256}, {{Tile}}});
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->size, QSize(64, 32));
    // Tile is the placement passed in, Decal the one clicked, and the entries that were not given
    // come back as Scale.
    EXPECT_THAT(choice->placements.values, ElementsAre(Tile, Scale, Scale, Decal, Scale));
}

}  // namespace
