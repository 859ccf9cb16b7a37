/*
 * Edits a bitmap paint's images and tiling, and previews one of the images. ImageRows builds a
 * checkbox, a path box and a Browse button for each image and stores the first two in rows_, which
 * LoadPreview and ApplyTo read later. Ticking a box, finishing an edit or browsing leads to
 * LoadPreview. The record changes only in ApplyTo, and the constructor loads no preview, so the
 * owner has to call LoadPreview for the first one.
 */
#include "app/editors/bitmap_paint_options.h"

#include <QGridLayout>
#include <QLineEdit>

#include "app/widgets/image_preview.h"
#include "app/widgets/layouts.h"
#include "app/widgets/radio_group.h"
#include "library/bitmap_paint.h"
#include "platform/prompts.h"
#include "scene/dib_files.h"

namespace {

// Indexed by PaintImage, so the names must stand in the order of the enumerators.
constexpr EnumArray<PaintImage, const char*, kPaintImageCount> kImageNames = {
    {"Colour", "Bump", "Self Illum", "Opacity", "Shininess", "Alpha"}};
constexpr int kMaxDivisions = 100;
constexpr QSize kPreviewSize(176, 116);
constexpr int kRowSpacing = 2;

constexpr char kImageFilter[] =
    "All Image Files (*.*) |*.*|JPeg (*.jpg) |*.jpg|Targa (*.tga) |*.tga|Windows BMP (*.bmp) |*.bmp|"
    "PhotoShop Image (*.psd) |*.psd|Paintbrush (*.pcx) |*.pcx||";

// Empty when the box is blank.
QString FileNamedIn(const QLineEdit& box) {
    // Blank text is returned before ResolvePaintImagePath sees it, so callers can test for
    // isEmpty() to find an unused box.
    const QString path = box.text().trimmed();
    return path.isEmpty() ? path : ResolvePaintImagePath(path);
}

}  // namespace

CBitmapPaintOptions::CBitmapPaintOptions(const PaintRecord& paint)
    : xDivisions_(SpinBox(1, kMaxDivisions, paint.XTiling)),
      yDivisions_(SpinBox(1, kMaxDivisions, paint.YTiling)),
      order_(new RadioGroup({"Sequencial Order", "Random Order"}, this)),
      alphaFromTopLeft_(Check("Alpha from Top Left Pixel of map", paint.AlphaFromTopLeft)),
      preview_(new ImagePreview(kPreviewSize)) {
    order_->SetValue(paint.TileSequence);
    order_->SetPrompts({"The dabs take the tiles in turn", "Each dab takes any one of the tiles"});
    SetPrompt(*alphaFromTopLeft_, "Leaves out every pixel that has the colour of the top left one");

    QGroupBox* divide =
        Group("Divide Bitmap",
              Row({Form({{"X Divisions", xDivisions_}, {"Y Divisions", yDivisions_}}), kStretch, order_->AsColumn()}));
    setLayout(
        Column({kStretch, ImageRows(paint), kStretch, Row({{Column({divide, alphaFromTopLeft_}), 1}, preview_})}));
    layout()->setContentsMargins({});
}

QLayout* CBitmapPaintOptions::ImageRows(const PaintRecord& paint) {
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(kRowSpacing);
    // Fills rows_ as it goes; LoadPreview and ApplyTo rely on each entry having its widgets.
    for (const PaintImage image : kPaintImages) {
        const QString name = kImageNames[image];
        const ImageRow& row = rows_[image] = {Check(name, paint.Uses(image)), new QLineEdit(paint.Path(image))};
        SetPrompt(*row.use, "Paints with the " + name + " image");
        // clicked comes only from the user, not from setChecked, so setting a box in code loads no
        // picture.
        connect(row.use, &QCheckBox::clicked, this, &CBitmapPaintOptions::LoadPreview);
        // editingFinished also comes when the box merely loses the focus, so the modified flag
        // tells whether there is new text to load. The lambda copies the widget's pointer and does
        // not depend on the row reference.
        connect(row.path, &QLineEdit::editingFinished, this, [this, path = row.path] {
            // Closing the editor also ends the editing.
            if (!path->isModified() || !isVisible()) return;
            // Cleared before loading, so that Return followed by a loss of focus does not load the
            // same text, and report its errors, a second time.
            path->setModified(false);
            LoadPreview();
        });

        // The enumerator's value is also the grid row, so the images appear in the order of the
        // enum.
        const int line = static_cast<int>(image);
        grid->addWidget(row.use, line, 0);
        grid->addWidget(row.path, line, 1);
        grid->addWidget(Button("Browse", "Chooses the " + name + " image", [this, image] { Browse(image); }), line, 2);
    }
    return grid;
}

void CBitmapPaintOptions::Browse(PaintImage image) {
    QLineEdit& box = *rows_[image].path;
    const std::optional<QString> path =
        ChooseFile({.filter = kImageFilter, .defaultExtension = "jpg", .initialPath = FileNamedIn(box)});
    if (!path) return;
    // setText clears the box's modified flag, so editingFinished will not load this path; the call
    // below has to.
    box.setText(*path);
    LoadPreview();
}

void CBitmapPaintOptions::LoadPreview() {
    // Goes through the images in order and stops at the first that gives a picture. With Colour
    // unreadable and Bump good, it reports Colour, shows Bump and does not look at the rest.
    for (const ImageRow& row : rows_) {
        const QString path = FileNamedIn(*row.path);
        if (!row.use->isChecked() || path.isEmpty()) continue;
        const auto [picture, outOfMemory, missingPolicy] = ImgReadFile(path);
        if (!picture.isNull()) return preview_->SetImage(picture);
        // These two failures end the search with a single message, while a file that merely cannot
        // be read is reported by its path and the next image is tried.
        if (outOfMemory || missingPolicy) {
            missingPolicy ? ReportMissingPolicy() : ReportOutOfMemory();
            break;
        }
        ReportImageLoadError(path);
    }
    // Reached when no image gave a picture; it clears the one shown before.
    preview_->SetImage({});
}

void CBitmapPaintOptions::ApplyTo(PaintRecord& paint) const {
    paint.XTiling = xDivisions_->value();
    paint.YTiling = yDivisions_->value();
    paint.TileSequence = order_->ValueOr(paint.TileSequence);
    paint.AlphaFromTopLeft = alphaFromTopLeft_->isChecked();
    for (const PaintImage image : kPaintImages) {
        paint.UseFlag(image) = rows_[image].use->isChecked();
        // Stores the path as typed, without outer blanks, and not the resolved one that the
        // preview was read from.
        paint.Path(image) = rows_[image].path->text().trimmed();
    }
}
