/*
 * Edits a brush head on a working copy, shown_, which holds both the settings and the head's
 * pixels. The controls lead to RenderHeadPreview, which copies them into shown_, draws the head
 * anew if its type is Defined, and shows the result. Choose and Invert change the pixels directly,
 * set headEdited_ and then take the same path. ApplyTo hands over the settings alone; the owner
 * fetches the pixels through Head().
 */
#include "app/editors/brush_head_page.h"

#include <algorithm>

#include "app/widgets/image_preview.h"
#include "app/widgets/layouts.h"
#include "app/widgets/library_icons.h"
#include "app/widgets/number_slider.h"
#include "app/widgets/radio_group.h"
#include "paint/brush_mask.h"
#include "platform/files.h"
#include "platform/prompts.h"

namespace {

constexpr int kFullTurn = 360;
// Five times the side of the head in each direction.
constexpr QSize kPreviewSize(5 * kBrushHeadSide, 5 * kBrushHeadSide);

}  // namespace

CApp_Settings2::CApp_Settings2(const BrushRecord& brush)
    : shown_(brush),
      type_(new RadioGroup({"Defined", "Bitmap"}, this)),
      shape_(new RadioGroup({"Circle", "Rectangle"}, this)),
      xSize_(new NumberSlider(1, kBrushHeadSide, brush.X_Size)),
      ySize_(new NumberSlider(1, kBrushHeadSide, brush.Y_Size)),
      angle_(new NumberSlider(0, kFullTurn, brush.Rotation)),
      feathering_(new NumberSlider(0, kBrushHeadSide, brush.Feathering)),
      choose_(Button("Choose", "Takes the head from a BMP file of 32 x 32 x 8 bits", [this] { ChooseBitmap(); })),
      preview_(new ImagePreview(kPreviewSize)) {
    // Every type other than Defined is shown as Bitmap, so one of the two radios is set from the
    // start and ApplyTo can read the type without a fallback.
    type_->SetValue(brush.Brush_Type == BrushType::Defined ? BrushType::Defined : BrushType::Bitmap);
    type_->SetPrompts({"The head is drawn from the settings on this page", "The head is a picture"});
    shape_->SetValue(brush.Brush_Shape);
    shape_->SetPrompts({"A round or oval head", "A square or oblong head"});
    SetPrompt(*xSize_, "Brush X Width");
    SetPrompt(*ySize_, "Brush Y Height");
    SetPrompt(*angle_, "Brush Head Angle");
    SetPrompt(*feathering_, "Brush Head Feathering");
    QPushButton* invert = Button("Invert", "Exchanges black and white in a Bitmap head", [this] { Invert(); });

    for (RadioGroup* radios : {type_, shape_}) {
        // Connected after the radios have been set, and idClicked comes only from the user, so
        // filling the page does not draw the head repeatedly.
        connect(radios, &RadioGroup::idClicked, this, &CApp_Settings2::RenderHeadPreview);
    }
    for (NumberSlider* slider : {xSize_, ySize_, angle_, feathering_}) {
        connect(slider, &NumberSlider::Changed, this, &CApp_Settings2::RenderHeadPreview);
    }
    // Needs all the controls that ApplyTo reads and also choose_ and preview_, so it runs only
    // after they have been made. It may redraw a Defined head, but leaves headEdited_ false.
    RenderHeadPreview();

    setLayout(Column(
        {Row({{Column({Group("Brush Type", Column({type_->AsColumn(), choose_})), Group("Shape", shape_->AsColumn())}),
               1},
              Column({kStretch, preview_, invert})}),
         kStretch, Form({{"X:", xSize_}, {"Y:", ySize_}, {"A:", angle_}, {"F:", feathering_}}), kStretch}));
}

void CApp_Settings2::ApplyTo(BrushRecord& brush) const {
    brush.Brush_Type = type_->Value<BrushType>();
    brush.Brush_Shape = shape_->ValueOr(brush.Brush_Shape);
    brush.X_Size = xSize_->Value();
    brush.Y_Size = ySize_->Value();
    brush.Rotation = angle_->Value();
    brush.Feathering = feathering_->Value();
}

void CApp_Settings2::ChooseBitmap() {
    const std::optional<QString> path = ChooseFile(
        {.filter = "BMP Format (*.bmp) |*.bmp|Device Independant Bitmap (*.dib) |*.dib|All Files (*.*) |*.*||",
         .defaultExtension = "bmp"});
    CDIB image;
    // A cancelled choice stops before any file is read. A file that could not be read is passed on
    // as empty data, and when LoadBrushBmp returns false the old head and headEdited_ stay as they
    // were.
    if (!path || !image.LoadBrushBmp(ReadWholeFile(*path, CDIB::kMaxBrushBmpBytes).value_or(QByteArray()))) return;
    // The head has its top row first, the image its bottom row.
    for (int row = 0; row < kBrushHeadSide; ++row) {
        // With 32 rows, head row 0 is copied from image row 31, and head row 31 from image row 0.
        std::copy_n(image.Row(image.height() - 1 - row), kBrushHeadSide, &shown_.BrushHead[row * kBrushHeadSide]);
    }
    headEdited_ = true;
    RenderHeadPreview();
}

void CApp_Settings2::Invert() {
    // Mirrors each value within 0 to 255, so 0 becomes 255 and 200 becomes 55; a second Invert
    // restores the picture.
    for (std::uint8_t& coverage : shown_.BrushHead) coverage = 255 - coverage;
    headEdited_ = true;
    RenderHeadPreview();
}

void CApp_Settings2::RenderHeadPreview() {
    // Comes first, because the type test and GenerateBrushHead below read the settings from shown_
    // and not from the controls.
    ApplyTo(shown_);
    const bool defined = shown_.Brush_Type == BrushType::Defined;
    // The drawn head replaces the pixels in shown_, including a chosen or inverted picture. Going
    // back to Bitmap therefore keeps the head as last drawn, which Invert can then change.
    if (defined) shown_.BrushHead = GenerateBrushHead(shown_);
    choose_->setEnabled(!defined);
    preview_->SetImage(BrushHeadImage(shown_.BrushHead));
}
