/*
 * Draws the pictures by which lists tell brushes and paints apart: a brush's head scaled to the
 * icon, or up to six small marks for a paint, each at a fixed place.
 */
#include "app/widgets/library_icons.h"

#include <QGuiApplication>

#include "app/artwork.h"
#include "app/widgets/mark_icon.h"

namespace {

// By MapType.
constexpr PerMap<QRect> kMapMarks = {{{{18, 0, 12, 6}, {0, 0, 8, 8}, {9, 9, 8, 8}, {0, 9, 8, 8}, {9, 0, 8, 8}}}};
constexpr QRect kBitmapPaintMark(18, 5, 12, 12);

}  // namespace

QImage BrushHeadImage(const BrushHeadBytes& head) {
    // This constructor only borrows the bytes of `head`. copy() gives the image its own, so it may
    // outlive them.
    return QImage(head.data(), kBrushHeadSide, kBrushHeadSide, kBrushHeadSide, QImage::Format_Grayscale8).copy();
}

QIcon LibraryIcon(const BrushRecord& brush, QSize size) {
    // From here on in device pixels: 16 by 16 becomes 32 by 32 at a ratio of 2.
    size *= qApp->devicePixelRatio();
    return UntintedIcon(QPixmap::fromImage(
        BrushHeadImage(brush.BrushHead).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

QIcon LibraryIcon(const PaintRecord& paint) {
    std::vector<Mark> marks;
    for (const MapType type : kMapTypes) {
        if (!paint.Paints(type)) continue;
        // The colour wheel would be a mere dot in so flat a place.
        marks.push_back({type == MapType::Colour ? Icon("colour-strip") : MapIcon(type), kMapMarks[type]});
    }
    if (paint.BitmapPaint) marks.push_back({Icon("bitmap-paint"), kBitmapPaintMark});
    return MarkIcon(kPaintIconSize, marks);
}
