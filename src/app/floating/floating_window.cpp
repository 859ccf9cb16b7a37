#include "app/floating/floating_window.h"

#include <QStyle>

#include "app/window_placement.h"

FloatingWindow::FloatingWindow(CVelmarisView& view, const QString& title, Qt::WindowFlags flags)
    : QDialog(&view, flags), view_(view) {
    setWindowTitle(title);
    // The keys stay with the view, and the tool tips work while the user paints there.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_AlwaysShowToolTips);
}

void FloatingWindow::Toggle() {
    if (isVisible() && !isMinimized()) {
        hide();
    } else {
        showNormal();
    }
}

void FloatingWindow::setVisible(bool visible) {
    // A dialog that the program has never moved is centred again each time that it is shown.
    if (!visible && isVisible()) move(pos());
    QDialog::setVisible(visible);
}

void FloatingWindow::PlaceBesideView(Qt::AlignmentFlag half) {
    constexpr int kGap = 8;
    const QPoint middleOfEdge = view_.mapToGlobal(QPoint(0, view_.height() / 2));
    QRect place(middleOfEdge, sizeHint() + QSize(kGap, style()->pixelMetric(QStyle::PM_TitleBarHeight) + kGap));
    place.translate(-place.width(), half == Qt::AlignTop ? -place.height() : 0);
    MoveWithinScreen(*this, place, view_.mapToGlobal(view_.rect().center()));
}
