#include "app/dialogs/map_level_popup.h"

#include <QMouseEvent>
#include <QSlider>

#include "app/widgets/layouts.h"
#include "app/widgets/swatch.h"
#include "app/window_placement.h"
#include "platform/prompts.h"

namespace {

constexpr QSize kSwatchSize(28, 24);
constexpr int kSliderLength = 150;
constexpr int kMargin = 4;

}  // namespace

CMapLevelPopup::CMapLevelPopup(const QString& title, int level) : Dialog(title), slider_(new QSlider(Qt::Vertical)) {
    setWindowFlag(Qt::FramelessWindowHint);

    auto* swatch = new Swatch(kSwatchSize);
    swatch->SetGrey(level);
    slider_->setRange(0, 255);
    slider_->setValue(level);
    slider_->setMinimumHeight(kSliderLength);
    connect(slider_, &QSlider::valueChanged, swatch, &Swatch::SetGrey);

    QPushButton* ok = Button("OK", "Paints with this value from now on", [this] { accept(); });
    ok->setFixedWidth(ok->fontMetrics().horizontalAdvance("_OK_") + 2 * kMargin);

    auto* border = new QFrame;
    border->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    border->setLayout(Column({swatch, Row({slider_}), ok}));
    border->layout()->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    setLayout(Column({border}));
    layout()->setContentsMargins({});
    ok->setDefault(true);
    FixSize();

    QRect place({}, sizeHint());
    place.moveCenter(QCursor::pos());
    MoveWithinScreen(*this, place, QCursor::pos());
}

int CMapLevelPopup::Level() const {
    return slider_->value();
}

void CMapLevelPopup::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton) return;
    TellUser("Moo!");
    reject();
}
