// The selection tool, the clipboard commands and the text and floater pages, in the main window.
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>

#include "app/app_test.h"
#include "app/floater_clipboard.h"
#include "app/scene_loading.h"
#include "formats/project.h"
#include "library/paint_state.h"
#include "paint/clone_source.h"
#include "paint/floater.h"
#include "paint/selection.h"
#include "platform/files.h"
#include "platform/image_files.h"
#include "render/compositor.h"
#include "scene/dib_files.h"
#include "support/memory_left.h"
#include "support/test_pictures.h"

namespace {

using enum MapType;
using testing::IsEmpty;

// A test starts with an empty clipboard and a square scene full of noise, so that a floater drawn
// over it can be told from the layer below. The helpers work the tools with mouse events at places
// counted from the centre of the view, and the tests then read g_Floater, g_Selection and the
// composites that the commands leave.
class FloaterCommandsTest : public AppTest {
protected:
    FloaterCommandsTest() {
        clipboard.clear();
        Load();
    }

    // Goes through ReplaceScene, so that a floater or clone source of the former scene is dropped
    // too. The noise goes into the layers' images only, so the composites are made again
    // afterwards; ShowsLayersAlone compares the two and relies on that.
    void Load(int side = 64) {
        ReplaceScene(view, SceneKind::Model, {}, [side] {
            LoadSquareScene(side, side);
            for (const MapType type : kMapTypes)
                FillWithNoise(Canvas().CurrentImage(type), static_cast<unsigned>(type));
            CompositeLayers(Canvas().LayerBounds(), Canvas());
            return true;
        });
    }

    // Looked up at each call, because Load puts another scene in place and a reference kept across
    // it could be stale.
    static MaterialRecord& Canvas() { return g_Scene.materials[1]; }
    void ClickModel(QPoint offset = {}) { QTest::mouseClick(&view, Qt::LeftButton, {}, view.rect().center() + offset); }

    // Drags a rectangle of 60 by 40 pixels that ends at the centre. The command is run only when
    // another tool is chosen, because running it also takes away a hovering floater.
    void Select() {
        if (g_PaintState.currentTool != ToolId::Selection) RunCommand(ID_SELECTION_TOOL);
        QTest::mousePress(&view, Qt::LeftButton, {}, view.rect().center() - QPoint(60, 40));
        QTest::mouseMove(&view, view.rect().center());
        QTest::mouseRelease(&view, Qt::LeftButton, {}, view.rect().center());
    }

    // Nearly the whole map.
    void SelectMost() {
        if (g_PaintState.currentTool != ToolId::Selection) RunCommand(ID_SELECTION_TOOL);
        // Two fifths of the view's shorter side, so the drag spans four fifths of it: in a view of
        // 500 by 400 the corner is 160 and the square 320 wide.
        const QPoint corner = QPoint(1, 1) * (std::min(view.width(), view.height()) * 2 / 5);
        QTest::mousePress(&view, Qt::LeftButton, {}, view.rect().center() - corner);
        QTest::mouseMove(&view, view.rect().center() + corner);
        QTest::mouseRelease(&view, Qt::LeftButton, {}, view.rect().center() + corner);
    }

    // The first click falls inside the rectangle that Select has dragged and the second outside
    // it. After both, the floater is shown in the composite but is not yet part of the layer.
    void Hover() {
        Select();
        ClickModel({-10, -10});
        ClickModel({50, 50});
        ASSERT_TRUE(g_Floater.shown);
    }

    bool IsEnabled(int command) {
        frame.Commands().UpdateStates();
        return frame.Commands().Action(command)->isEnabled();
    }

    // Works for a scene with a single colour layer, as Load makes it. A floater that is shown is
    // in the composite but not in the layer; once dropped it is in both, so they agree again
    // although the picture has changed.
    static bool ShowsLayersAlone() { return Canvas().Composite(Colour) == Canvas().CurrentImage(Colour); }

    QClipboard& clipboard = *QApplication::clipboard();
};

TEST_F(FloaterCommandsTest, CutGivesOthersThePictureAndPasteBringsBackEveryPlane) {
    EXPECT_FALSE(IsEnabled(ID_EDIT_CUT) || IsEnabled(ID_EDIT_PASTE) || IsEnabled(ID_DROP_FLOATER));
    const QImage before = ImgFromBitmap(Canvas().Composite(Colour));
    Select();
    const QRect texels = g_Selection.Texels();
    ASSERT_GT(texels.height(), 2);
    RunCommand(ID_EDIT_CUT);
    // Texel rows count from the bottom and image rows from the top. With texel rows 10 to 29 of
    // the 64, the copy starts at 63 - 29 = 34 and its 20 rows end at 53, which is texel row 10.
    EXPECT_EQ(clipboard.image(), before.copy(texels.left(), 63 - texels.bottom(), texels.width(), texels.height()));
    EXPECT_EQ(*Canvas().Composite(Bump).Texel(texels.left(), texels.top()), 128);
    EXPECT_FALSE(g_Selection.visible());

    // Kept for the comparison below, because Load drops the floater and the paste then has only
    // the clipboard to draw on.
    const FloaterPlanes cut = g_Floater.planes;
    Load();
    RunCommand(ID_EDIT_PASTE);
    EXPECT_TRUE(g_Floater.planes == cut);
    ClickModel();
    EXPECT_FALSE(ShowsLayersAlone());
    RunCommand(ID_DROP_FLOATER);
    EXPECT_TRUE(ShowsLayersAlone());
    // The check before would also pass if the floater had been thrown away, so the picture has to
    // differ from the first one as well.
    EXPECT_NE(ImgFromBitmap(Canvas().Composite(Colour)), before);
}

TEST_F(FloaterCommandsTest, OtherProgramsGetThePictureAsAFileThatIsMadeOnlyWhenItFits) {
    Select();
    RunCommand(ID_EDIT_COPY);
    const QImage shown = clipboard.image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), g_Selection.Texels().size());
    const QMimeData& offered = *clipboard.mimeData();
    EXPECT_EQ(QImage::fromData(offered.data("image/bmp"), "BMP").convertToFormat(QImage::Format_RGB32), shown);
    EXPECT_EQ(QImage::fromData(offered.data("image/png"), "PNG").convertToFormat(QImage::Format_RGB32), shown);
    {
        // Only the reserve is left, so there is no room to encode either file. The formats are
        // still offered, and the one asked for comes back empty.
        const MemoryLeft none(kMemoryReserve);
        EXPECT_TRUE(offered.data("image/bmp").isEmpty());
        EXPECT_TRUE(offered.data("image/png").isEmpty());
    }
    // Once for both.
    EXPECT_TRUE(Eventually([&] { return !user.messages.isEmpty(); }));
    // Gives a second message the time to arrive; without this the check could pass before it was
    // shown.
    QApplication::processEvents();
    EXPECT_THAT(user.messages, testing::ElementsAre(kOutOfMemoryText));
}

TEST_F(FloaterCommandsTest, CopyAndCutThatDoNotFitAreRefusedBeforeTheyMakeAnything) {
    constexpr int kSide = 1024;
    for (const int command : {ID_EDIT_COPY, ID_EDIT_CUT}) {
        SCOPED_TRACE(command);
        Load(kSide);
        clipboard.setText("kept");
        SelectMost();
        const QSize size = g_Selection.Texels().size();
        ASSERT_GT(size.width(), kSide / 2);
        // The ten planes, and their block on the clipboard, take one 24-bit and nine 8-bit rows for each row, and the
        // picture for other programs one 24-bit row; rows are padded to 4 bytes.
        const qint64 colourRow = (3 * size.width() + 3) & ~3;
        // For a selection of 600 by 600, a colour row takes 1800 bytes and the nine others 5400,
        // so the planes take 600 * 7200 = 4,320,000. Twice that, 8 bytes more and the picture's
        // 1,080,000 make 9,720,008 in all.
        const qint64 planes = size.height() * (colourRow + 9 * ((size.width() + 3) & ~3));
        const qint64 made = planes + 8 + planes + size.height() * colourRow;
        const CDIB layer = Canvas().CurrentImage(Colour);
        {
            // One byte less than the command needs, so a count that left out any of the parts
            // would let it through.
            const ShrinkingMemoryLeft left(kMemoryReserve + made - 1);
            RunCommand(command);
            // Nothing of the size of the picture was made before memory was counted.
            EXPECT_LT(left.MostMadeWhenAsked(), size.height() * colourRow / 2);
        }
        // Empties the list as well, so that the check after the second run sees that run's
        // messages alone.
        EXPECT_THAT(std::exchange(user.messages, {}), testing::ElementsAre(kOutOfMemoryText));
        EXPECT_FALSE(g_Floater.exists());
        EXPECT_TRUE(g_Selection.visible());
        EXPECT_TRUE(Canvas().CurrentImage(Colour) == layer);
        EXPECT_EQ(clipboard.text(), "kept");

        // The selection has survived the refusal, so the same command runs on it again, now with a
        // megabyte to spare.
        const ShrinkingMemoryLeft left(kMemoryReserve + made + (1 << 20));
        RunCommand(command);
        EXPECT_THAT(user.messages, IsEmpty());
        EXPECT_EQ(g_Floater.planes.Size(), size);
        EXPECT_EQ(clipboard.image().size(), size);
    }
}

TEST_F(FloaterCommandsTest, PastesAnyPictureUprightAndRefusesADamagedBlock) {
    QImage picture(1, 2, QImage::Format_Indexed8);
    picture.setColorTable({qRgb(1, 2, 3), qRgb(4, 5, 6)});
    picture.setPixel(0, 0, 0);
    picture.setPixel(0, 1, 1);
    clipboard.setImage(picture);
    RunCommand(ID_EDIT_PASTE);
    ASSERT_EQ(g_Floater.planes.Size(), QSize(1, 2));
    // The first byte of a texel is its blue, and row 0 is the lowest. The picture's lower pixel is
    // (4, 5, 6), hence 6; an upside-down paste would give 3. Only the colour plane is covered, so
    // the bump alpha stays 0.
    EXPECT_EQ(*g_Floater.planes.values[Colour].Texel(0, 0), 6);
    EXPECT_EQ(*g_Floater.planes.alphas[Colour].Texel(0, 1), 255);
    EXPECT_EQ(*g_Floater.planes.alphas[Bump].Texel(0, 1), 0);

    auto* damaged = new QMimeData;
    damaged->setData(kFloaterMimeType, QByteArray::fromHex("10000000 10000000 00"));
    clipboard.setMimeData(damaged);
    RunCommand(ID_EDIT_PASTE);
    EXPECT_THAT(user.messages, testing::ElementsAre("Couldn't get data from ClipBoard"));
    // The refused paste leaves the floater of the one before as it was.
    EXPECT_EQ(g_Floater.planes.Size(), QSize(1, 2));
}

// What another program puts on the clipboard, as the platform passes it on: the bytes of a file of the type that it
// names, which Qt's own reader decodes, guessing the format from the contents, when a picture is asked for.
class OtherProgramsPicture : public QMimeData {
public:
    explicit OtherProgramsPicture(QByteArray file, QString type = "image/png")
        : file_(std::move(file)), type_(std::move(type)) {}
    QStringList formats() const override { return {type_, "application/x-qt-image"}; }
    bool hasFormat(const QString& type) const override { return formats().contains(type); }
    // How often Qt's reader has been asked for the picture.
    mutable int pictureRequests = 0;

protected:
    // The bytes are handed out as they are under their own type. Only a request for a ready
    // picture reaches Qt's decoder and is counted, so a count of 0 shows that the program read the
    // bytes itself.
    QVariant retrieveData(const QString& type, QMetaType) const override {
        if (type == type_) return file_;
        if (type != "application/x-qt-image") return {};
        ++pictureRequests;
        return QImage::fromData(file_);
    }

private:
    QByteArray file_;
    QString type_;
};

// Qt's reader refuses a picture of more than 256 MB by a limit of its own; this one takes 269 MB in the format that
// it decodes to, and fits in the memory left.
TEST_F(FloaterCommandsTest, PastesAnotherProgramsPictureAsLargeAsTheMemoryLeftAllows) {
    const QSize size(8200, 8200);
    QImage picture(size, QImage::Format_BGR888);
    picture.fill(QColor(10, 20, 30));
    ASSERT_EQ(ImgWriteFile(picture, TempPath("large.png")), ImageWrite::Written);
    clipboard.setMimeData(new OtherProgramsPicture(*ReadWholeFile(TempPath("large.png"))));
    RunCommand(ID_EDIT_PASTE);
    EXPECT_THAT(user.messages, IsEmpty());
    ASSERT_EQ(g_Floater.planes.Size(), size);
    // Byte 2 of a texel is its red, which is 10 in the fill colour. The last column shows that the
    // full width has arrived.
    EXPECT_EQ(g_Floater.planes.values[Colour].Texel(8199, 0)[2], 10);

    // The same picture, when it would not fit.
    Load();
    clipboard.setMimeData(new OtherProgramsPicture(*ReadWholeFile(TempPath("large.png"))));
    {
        // Eight bytes a texel have room for the decoded picture at 4, but not for the floater's
        // ten planes, which take 3 + 9 = 12.
        const MemoryLeft left(kMemoryReserve + 8 * qint64{size.width()} * size.height());
        RunCommand(ID_EDIT_PASTE);
    }
    EXPECT_THAT(user.messages, testing::ElementsAre(kOutOfMemoryText));
    EXPECT_FALSE(g_Floater.planes.Size().isValid() && g_Floater.planes.Size() == size);
}

// Bytes offered as one of our file types are read as that type's file or not at all: neither a drawing, nor a file of
// another type, nor a picture larger than any map is handed to another decoder.
TEST_F(FloaterCommandsTest, PastesBytesOnlyAsTheFileTypeThatTheyAreOfferedAs) {
    QImage wide(kMaxImageSide + 1, 1, QImage::Format_RGB888);
    wide.fill(Qt::red);
    ASSERT_TRUE(wide.save(TempPath("wide.png")));
    ASSERT_EQ(ImgWriteFile(MakePicture(TestColour), TempPath("small.jpg")), ImageWrite::Written);
    WriteFile("drawing.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30">
<rect width="40" height="30" fill="blue"/></svg>)");
    // All three are offered as image/png, the default. The first two are not PNG files; the third
    // is one, but is a pixel wider than the limit.
    for (const char* name : {"drawing.svg", "small.jpg", "wide.png"}) {
        Load();
        user.messages.clear();
        auto* offered = new OtherProgramsPicture(*ReadWholeFile(TempPath(name)));
        clipboard.setMimeData(offered);
        RunCommand(ID_EDIT_PASTE);
        EXPECT_THAT(user.messages, testing::ElementsAre("Couldn't get data from ClipBoard")) << name;
        EXPECT_FALSE(g_Floater.exists()) << name;
        // The clipboard owns the data and keeps it until the next is set, so the counter can still
        // be read here.
        EXPECT_EQ(offered->pictureRequests, 0) << name;
    }
    // The same JPEG file, offered as what it is.
    clipboard.setMimeData(new OtherProgramsPicture(*ReadWholeFile(TempPath("small.jpg")), "image/jpeg"));
    RunCommand(ID_EDIT_PASTE);
    EXPECT_EQ(g_Floater.planes.Size(), QSize(13, 7));
}

// A format of no type of ours is read by Qt's reader as that format, as large as the memory left allows.
TEST_F(FloaterCommandsTest, PastesAFormatOfNoTypeOfOursUnderTheMemoryCheck) {
    const QImage picture = MakePicture(TestColour, QImage::Format_RGB888, {1000, 1000});
    ASSERT_TRUE(picture.save(TempPath("picture.ppm")));
    clipboard.setMimeData(new OtherProgramsPicture(*ReadWholeFile(TempPath("picture.ppm")), "image/x-portable-pixmap"));
    {
        // Leaves 1,000,000 bytes above the reserve, while the decoded picture needs 3,000,000. The
        // limit ends with the block, and the second paste reads the same clipboard.
        const MemoryLeft left(kMemoryReserve + 1000 * 1000);
        RunCommand(ID_EDIT_PASTE);
    }
    EXPECT_THAT(user.messages, testing::ElementsAre(kOutOfMemoryText));
    EXPECT_FALSE(g_Floater.exists());
    RunCommand(ID_EDIT_PASTE);
    ASSERT_EQ(g_Floater.planes.Size(), QSize(1000, 1000));
    EXPECT_EQ(LargestDifference(ImgFromBitmap(g_Floater.planes.values[Colour]), picture), 0);
}

TEST_F(FloaterCommandsTest, NothingOfAHoveringFloaterIsLeftBehind) {
    // Whether it is an undo, a change of tool, the same tool again or a clear, the composite must
    // lose the floater without the layer gaining a trace on screen.
    for (const int command : {ID_EDIT_UNDO, ID_BRUSH_TOOL, ID_SELECTION_TOOL, ID_CLEAR}) {
        Load();
        Hover();
        RunCommand(command);
        EXPECT_TRUE(ShowsLayersAlone()) << command;
    }
    EXPECT_FALSE(IsEnabled(ID_DROP_FLOATER));
    Hover();
    // The clone source names its material by number, which would mean a material of the new scene
    // after Load, so it has to be reset with the floater.
    g_CloneSource.Set(1, 5, 5);
    Load();
    EXPECT_FALSE(g_Floater.exists());
    EXPECT_EQ(g_CloneSource.sourceMaterial, CloneSource::kNone);
}

TEST_F(FloaterCommandsTest, AHoveringFloaterIsNotSaved) {
    Hover();
    const std::optional<QString> project = SaveProject(TempPath("hover.vlm"), {});
    ASSERT_TRUE(project);
    EXPECT_FALSE(ShowsLayersAlone());
    // Without a floater the same bytes are written.
    const auto savedBytes = [&] {
        QByteArray bytes;
        for (const QFileInfo& entry : QFileInfo(*project).dir().entryInfoList({"*.pcx"}, QDir::Files)) {
            QFile file(entry.filePath());
            if (file.open(QFile::ReadOnly)) bytes += file.readAll();
        }
        return bytes;
    };
    const QByteArray whileHovering = savedBytes();
    // Two empty results would compare equal and prove nothing.
    ASSERT_FALSE(whileHovering.isEmpty());
    // Takes the floater away without merging it, so the second save, to the same place, holds the
    // layers alone.
    RunCommand(ID_CLEAR);
    ASSERT_TRUE(SaveProject(*project, {}));
    EXPECT_TRUE(savedBytes() == whileHovering);
}

TEST_F(FloaterCommandsTest, ThePageLimitsWhatIsTypedAndFollowsAReset) {
    Hover();
    const auto boxes = view.Panel().GetPage<Page>(PageId::Floater).findChildren<QAbstractSpinBox*>();
    QAbstractSpinBox *scaleX = boxes[0], *scaleY = boxes[1], *angle = boxes[2];
    // Returns the text after Return has been pressed, which is what the box has made of the input.
    const auto type = [](QAbstractSpinBox* box, const char* text) {
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
        return box->text();
    };
    // Angles wrap round instead of stopping: -10 + 360 = 350 and 719 - 360 = 359, and a step up
    // from 359 gives 0. The scales below stop at their ends, 0.05 and 49.95.
    EXPECT_EQ(type(angle, "-10"), "350");
    EXPECT_EQ(type(angle, "719"), "359");
    angle->stepUp();
    EXPECT_EQ(g_FloaterAngle, 0);
    EXPECT_EQ(type(scaleX, "0"), "0.05");
    EXPECT_EQ(type(scaleX, "60"), "49.95");
    // The scale is kept in steps of 0.05, so 49.95 is 999. Only X was typed: Y follows it until
    // "Scale Y" is clicked.
    EXPECT_EQ(g_FloaterScaleY, 999);
    Click(frame, "Scale Y");
    // Y comes first, because typing X would overwrite it if the two were still linked.
    type(scaleY, "1");
    type(scaleX, "2");
    // The rectangle is one larger each way than the scaled floater: 30 by 20 texels at 2 and 1
    // give 61 by 21.
    EXPECT_EQ(g_Floater.drawnRect.size(),
              QSize(2 * g_Floater.planes.Size().width() + 1, g_Floater.planes.Size().height() + 1));

    Click(frame, "Drop Floater");
    EXPECT_FALSE(g_Floater.shown);
    EXPECT_EQ(scaleX->text(), "1.00");
}

TEST_F(FloaterCommandsTest, CreatedTextWaitsForAClick) {
    RunCommand(ID_TEXT_TOOL);
    // With no text entered, nothing is made: the tool stays and no message appears.
    Click(frame, "Create");
    EXPECT_EQ(g_PaintState.currentTool, ToolId::Text);
    EXPECT_THAT(user.messages, IsEmpty());
    EXPECT_FALSE(view.IsWarningButtonLit());

    view.Panel().GetPage<Page>(PageId::Text).findChild<QLineEdit*>()->setText("Hi");
    Click(frame, "Create");
    EXPECT_EQ(g_PaintState.currentTool, ToolId::Selection);
    EXPECT_FALSE(FindButton(frame, "Bump").isChecked());
    // The button stays lit as long as the new floater waits to be placed, and the click on the
    // model puts it out.
    EXPECT_TRUE(view.IsWarningButtonLit());
    ClickModel();
    EXPECT_TRUE(g_Floater.shown);
    EXPECT_FALSE(view.IsWarningButtonLit());
}

}  // namespace
