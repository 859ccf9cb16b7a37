#include "app/widgets/library_icons.h"

#include <QGuiApplication>
#include <QPainter>

#include "app/artwork.h"

namespace {

constexpr QColor kMarkGround(192, 192, 192);
// By MapType.
constexpr PerMap<QRect> kMapMarks = {{{{18, 0, 12, 6}, {0, 0, 8, 8}, {9, 9, 8, 8}, {0, 9, 8, 8}, {9, 0, 8, 8}}}};
constexpr QRect kBitmapPaintMark(18, 5, 12, 12);

// The picture keeps its colours in a selected row.
QIcon UntintedIcon(const QPixmap& picture) {
    QIcon icon(picture);
    icon.addPixmap(picture, QIcon::Selected);
    return icon;
}

}  // namespace

QImage BrushHeadImage(const BrushHeadBytes& head) {
    return QImage(head.data(), kBrushHeadSide, kBrushHeadSide, kBrushHeadSide, QImage::Format_Grayscale8).copy();
}

QIcon LibraryIcon(const BrushRecord& brush) {
    const QSize size = kBrushIconSize * qApp->devicePixelRatio();
    return UntintedIcon(QPixmap::fromImage(
        BrushHeadImage(brush.BrushHead).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

QIcon LibraryIcon(const PaintRecord& paint) {
    QPixmap picture(kPaintIconSize * qApp->devicePixelRatio());
    picture.setDevicePixelRatio(qApp->devicePixelRatio());
    picture.fill(kMarkGround);
    QPainter painter(&picture);
    for (const MapType type : kMapTypes) {
        if (paint.Paints(type)) MapIcon(type).paint(&painter, kMapMarks[type]);
    }
    if (paint.BitmapPaint) Icon("bitmap-paint").paint(&painter, kBitmapPaintMark);
    painter.end();
    return UntintedIcon(picture);
}
