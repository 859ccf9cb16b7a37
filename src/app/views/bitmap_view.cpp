/*
 * Shows one layer in a scroll area and lets strokes be painted on it. Events of the viewport go to
 * input_ first, and painting composes only the exposed part of the picture. Changed texels come
 * back through TexelsChanged and cause a repaint of the pixels they cover. zoomedSize_ is the
 * common measure: the surface, the scroll ranges, the size hint and the drawing must all agree
 * with it.
 */
#include "app/views/bitmap_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include "app/artwork.h"
#include "app/views/main_view.h"
#include "app/widgets/context_menu.h"
#include "app/widgets/scroll_room.h"
#include "library/paint_state.h"
#include "paint/layer_display.h"
#include "render/mesh_outline.h"
#include "scene/preferences.h"

namespace {

constexpr QSize kSmallestUsefulSize(128, 128);
constexpr int kScrollStep = 20;

QCursor CursorOfKind(std::int32_t kind) {
    switch (kind) {
    case 1: return Cursor(kCrosshairCursor);
    case 2: return Cursor(kLargeCrosshairCursor);
    case 3: return Cursor(kBrushCursor);
    default: return Qt::ArrowCursor;
    }
}

void SetScrollSize(QScrollBar& bar, int whole, int visible) {
    // A picture 500 wide in a view of 300 scrolls from 0 to 200; one that fits gets the range 0 to
    // 0.
    bar.setRange(0, std::max(whole - visible, 0));
    bar.setPageStep(visible);
    bar.setSingleStep(kScrollStep);
}

}  // namespace

// The id is kept so that HasLayer can tell later whether the address still leads to the same
// layer. input_ holds a function rather than a fixed offset, so it can ask for the scroll position
// of the moment.
BitmapView::BitmapView(const LayerAddress& layer, CVelmarisView& mainView)
    : layer_(layer),
      layerId_(layer.Id()),
      layerSize_(layer.Size()),
      zoomedSize_(layerSize_),
      surface_(layer.material),
      input_(
          *viewport(), surface_,
          [this] { return QTransform::fromTranslate(ScrollPosition().x(), ScrollPosition().y()); }, mainView) {
    setFrameShape(NoFrame);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setCursor(CursorOfKind(g_BitmapViewCursorKind));
    surface_.SetZoom(zoomedSize_);

    connect(&mainView, &CVelmarisView::TexelsChanged, this, [this](int material, const QRect& texels) {
        if (material == layer_.material) RecomposeDisplay(texels);
    });
    // The mesh is drawn in the background colour.
    connect(&mainView, &CVelmarisView::ColoursChanged, this, [this] {
        if (showMesh_) viewport()->update();
    });
}

bool BitmapView::CanZoomTo(float zoomFactor) const {
    return ZoomedSize(layerSize_, zoomFactor).has_value();
}

void BitmapView::ZoomTo(float zoomFactor) {
    const std::optional<QSize> zoomedSize = ZoomedSize(layerSize_, zoomFactor);
    if (!zoomedSize) return;
    // Bounded by the picture, so that the middle of a picture smaller than the view is its own and
    // not that of the empty space around it.
    const QRectF shown(ScrollPosition(), viewport()->size().boundedTo(zoomedSize_));
    // Going from zoom 1 to 2 in a view of 100 by 100 scrolled to (50, 50), the centre (100, 100)
    // moves to (200, 200), and the new scroll position is (150, 150).
    const QPoint middle = (shown.center() * (zoomFactor / zoomFactor_)).toPoint();

    zoomFactor_ = zoomFactor;
    zoomedSize_ = *zoomedSize;
    surface_.SetZoom(zoomedSize_);
    // The ranges come before the values, because a scroll bar cuts a value down to its present
    // range.
    SetScrollSizes();
    horizontalScrollBar()->setValue(middle.x() - viewport()->width() / 2);
    verticalScrollBar()->setValue(middle.y() - viewport()->height() / 2);
    updateGeometry();
    viewport()->update();
}

void BitmapView::ToggleAlphaChecks() {
    alphaChecks_ = !alphaChecks_;
    viewport()->update();
}

void BitmapView::ToggleMesh() {
    showMesh_ = !showMesh_;
    viewport()->update();
}

QImage BitmapView::DisplayImage() const {
    return ComposeDisplay(layer_, alphaChecks_, layerSize_, QRect({}, layerSize_));
}

QSize BitmapView::sizeHint() const {
    return zoomedSize_.expandedTo(kSmallestUsefulSize);
}

bool BitmapView::viewportEvent(QEvent* event) {
    // Only events that input_ does not claim reach the scroll area, which passes them on to
    // handlers such as paintEvent and resizeEvent.
    return input_.HandleEvent(*event) || QAbstractScrollArea::viewportEvent(event);
}

void BitmapView::paintEvent(QPaintEvent* event) {
    if (!HasLayer()) return;
    QPainter painter(viewport());
    DrawLayer(painter, event->rect());
    // Drawn after the layer, so that it lies on top.
    input_.DrawOverlay(painter);
    // The window keeps its whole toolbar.
    ShrinkToFitSoon(*this, zoomedSize_, window()->sizeHint());
}

void BitmapView::resizeEvent(QResizeEvent*) {
    SetScrollSizes();
}

void BitmapView::keyPressEvent(QKeyEvent* event) {
    if (!OpenContextMenuOnKey(*this, *event)) QAbstractScrollArea::keyPressEvent(event);
}

void BitmapView::RecomposeDisplay(const QRect& texels) {
    // The screen may have finer pixels than these, which round differently.
    constexpr int kMargin = 2;
    const QRect pixels = PixelsOfTexels(texels, layerSize_, zoomedSize_).marginsAdded(QMargins() + kMargin);
    // The rectangle is in pixels of the zoomed picture; taking off the scroll position turns it
    // into viewport coordinates.
    viewport()->update(pixels.translated(-ScrollPosition()));
}

// Works in the screen's own pixels, so that a picture that is zoomed out shows all the detail that they can.
void BitmapView::DrawLayer(QPainter& painter, const QRect& exposed) const {
    const qreal scale = devicePixelRatioF();
    // With a pixel ratio of 1.5, a zoomed size of 200 by 100 becomes 300 by 150, and a scroll
    // position of 10 becomes 15.
    const QSize picture = zoomedSize_ * scale;
    const QPoint origin = ScrollPosition() * scale;
    const QRect pixels =
        QRectF(exposed.topLeft() * scale + origin, exposed.size() * scale).toAlignedRect().adjusted(-1, -1, 1, 1);
    // Cut to the picture, since the exposed part and its extra pixel on each side may reach past
    // the edge. It is empty when only the surroundings are exposed.
    const QRect shown = pixels & QRect({}, picture);

    painter.save();
    // Cancels the painter's own scaling, so that one unit is one screen pixel. The shift follows
    // it because origin is measured in those pixels.
    painter.scale(1 / scale, 1 / scale);
    painter.translate(-origin);
    if (!shown.isEmpty()) painter.drawImage(shown.topLeft(), ComposeDisplay(layer_, alphaChecks_, picture, shown));
    if (showMesh_) {
        painter.setClipRect(shown);
        DrawMesh(painter, RgbOf(g_PaintState.background), g_Scene, layer_.material, picture, shown);
    }
    // The overlay is drawn next with the same painter, and needs the ordinary coordinates and no
    // clip.
    painter.restore();
}

void BitmapView::SetScrollSizes() {
    // Scroll bars must not keep each other in place when the picture would fit without them.
    const QSize withoutBars = maximumViewportSize();
    // Say the view has 300 pixels each way without bars and 285 with them. A picture of 300 by 300
    // measured against 285 would keep both bars; measured against 300, both ranges become 0.
    const QSize visible = zoomedSize_.boundedTo(withoutBars) == zoomedSize_ ? withoutBars : viewport()->size();
    SetScrollSize(*horizontalScrollBar(), zoomedSize_.width(), visible.width());
    SetScrollSize(*verticalScrollBar(), zoomedSize_.height(), visible.height());
}

QPoint BitmapView::ScrollPosition() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}
