/*
 * Shows a picture at its own size and lets a click set the clone source point for paint images.
 * The view makes its own picture from the bitmap and sets the point to the centre when built; the
 * frame owns the view and scrolls it.
 */
#include "app/views/tex_paint_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/artwork.h"
#include "app/widgets/scroll_room.h"
#include "paint/clone_source.h"
#include "scene/dib_files.h"

namespace {

constexpr QSize kOpeningSize(300, 300);

}  // namespace

CTexPaintView::CTexPaintView(const CDIB& sourceImage) : picture_(ImgFromBitmap(sourceImage, RowOrder::TopFirst)) {
    setFixedSize(picture_.size());
    setCursor(Cursor(kCrosshairCursor));
    g_CloneSource.Set(CloneSource::kPaintImages, sourceImage.width() / 2, sourceImage.height() / 2);
}

void CTexPaintView::paintEvent(QPaintEvent* event) {
    QPainter(this).drawImage(event->rect(), picture_, event->rect());
    // The view is a child of the scroll area, so window() finds the frame only because that is a
    // window of its own.
    if (auto* frame = qobject_cast<QAbstractScrollArea*>(window())) ShrinkToFitSoon(*frame, size());
}

void CTexPaintView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pixel = event->pos();
    // A press dragged off the picture and released there leaves the source as it was.
    if (event->button() != Qt::LeftButton || !rect().contains(pixel)) return;
    // The source point counts rows from the bottom, as layers do.
    g_CloneSource.Set(CloneSource::kPaintImages, pixel.x(), height() - pixel.y() - 1);
}

CTexPaintFrame::CTexPaintFrame(const QString& paintName, const CDIB& sourceImage, QWidget& owner)
    : QScrollArea(&owner) {
    // Window managers keep only dialogs in front of their owner.
    setWindowFlags(Qt::Dialog);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(paintName + "  - Texture Paint View");
    setFrameShape(NoFrame);
    setWidget(new CTexPaintView(sourceImage));

    resize(kOpeningSize);
    move(0, 0);
}
