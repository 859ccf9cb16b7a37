#include "app/help/tip_dialog.h"

#include <QCheckBox>

#include "app/artwork.h"
#include "app/widgets/layouts.h"

namespace {

// Places in the background picture: inside its white card, and the strip that it leaves free.
constexpr QRect kTipArea(112, 84, 408, 184);
constexpr QRect kControlStrip(0, 290, 560, 50);

constexpr QColor kInk(0x16, 0x23, 0x3A);
constexpr qreal kTipFontScale = 1.2;

QLabel* CreateTipLabel(QWidget& dialog) {
    QLabel* label = Paragraph({});
    label->setParent(&dialog);
    label->setGeometry(kTipArea);
    label->setAlignment(Qt::AlignTop);

    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kInk);
    label->setPalette(palette);
    QFont font = label->font();
    font.setPointSizeF(label->fontInfo().pointSizeF() * kTipFontScale);
    label->setFont(font);
    return label;
}

}  // namespace

CTipDialog::CTipDialog() : Dialog("Tip of the Day"), showAtStartUp_(new QCheckBox("&Show Tips on StartUp")) {
    setWindowFlag(Qt::FramelessWindowHint);
    auto* background = new QLabel(this);
    background->setPixmap(Picture("tip-background"));
    setFixedSize(background->sizeHint());

    QLabel* tip = CreateTipLabel(*this);
    tip->setText(
        tips_.IsOpen()
            ? tips_.NextTip()
            : "I can't find the tips file (TIPS.TXT) in the Velmaris root directory, check to make sure it's there.");

    showAtStartUp_->setChecked(AreTipsShownAtStartUp());
    QPushButton* next = Button("&Next Tip", "Shows the next tip", [this, tip] { tip->setText(tips_.NextTip()); });
    next->setEnabled(tips_.IsOpen());
    QPushButton* close = Button("&Close", "Closes the Tip of the Day", [this] { accept(); });

    auto* strip = new QFrame(this);
    strip->setFrameShape(QFrame::StyledPanel);
    strip->setGeometry(kControlStrip);
    strip->setLayout(Row({showAtStartUp_, kStretch, next, close}));
    close->setDefault(true);
    close->setFocus();
}

void CTipDialog::accept() {
    SetTipsShownAtStartUp(showAtStartUp_->isChecked());
    Dialog::accept();
}
