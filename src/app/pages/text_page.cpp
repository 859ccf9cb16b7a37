/*
 * Collects a font and a line of text, and turns them into a floater on request. ChooseFont
 * replaces textFont_, and DescribeFont then writes it out in the label. Create reads the entry and
 * the font only when its button is pressed.
 */
#include "app/pages/text_page.h"

#include <QFontDialog>
#include <QFontInfo>
#include <QLineEdit>

#include "app/command_ids.h"
#include "app/dialogs/dialog.h"
#include "app/views/main_view.h"
#include "app/widgets/layouts.h"
#include "paint/floater.h"

CTextPanel::CTextPanel(CVelmarisView& view)
    : Page(view), description_(Paragraph({})), text_(new QLineEdit), paints_(new PaintChooser(view)) {
    description_->setFrameStyle(static_cast<int>(QFrame::StyledPanel) | QFrame::Sunken);
    description_->setMargin(2);
    // No font's name may widen the control panel.
    description_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The label starts out empty, so it is filled here from the default font.
    DescribeFont();
    SetPrompt(*text_, "The line of text to paint");

    QPushButton* choose = Button("Choose", "Chooses the font of the text", [this] { ChooseFont(); });
    QPushButton* create = Button("Create", "Makes the text ready to be placed on the model", [this] { Create(); });
    SetContents(Column({Row({"Font:", kStretch, choose}), description_, "Text Entry:", text_, Row({kStretch, create}),
                        paints_, kStretch}));
}

void CTextPanel::ChooseFont() {
    QFontDialog dialog(textFont_, DialogParent());
    if (RunModal(dialog) != QDialog::Accepted) return;
    textFont_ = dialog.selectedFont();
    DescribeFont();
}

void CTextPanel::DescribeFont() {
    // Tells which face the system really uses, whose family may differ from the one asked for.
    const QFontInfo face(textFont_);
    // The desktop's own font may be sized in pixels.
    const double points = textFont_.pointSizeF() > 0 ? textFont_.pointSizeF() : face.pointSizeF();
    // A bold 12-point font reads as its family, then "12.00 point  bold  ".
    QString description = QString("%1  %2 point  ").arg(face.family(), QString::number(points, 'f', 2));
    if (textFont_.weight() >= QFont::Bold) description += "bold  ";
    if (textFont_.italic()) description += "italic";
    description_->setText(description);
}

void CTextPanel::Create() {
    // Without a floater there is nothing to place, so the tool stays as it is and no hint appears.
    if (!CreateTextFloater(text_->text(), textFont_)) return;
    View().Commands().Send(ID_SELECTION_TOOL);
    View().PostWarning(kPlaceTextWarning, WarningKind::Info);
}
