/*
 * Turns SVG files from the program's resources into icons, pixmaps and cursors. Icons are left to
 * QIcon, which gets the file's path, while pictures and cursors are rendered here at the screen's
 * pixel ratio. A cursor's number is looked up in a table that gives its file and hot spot.
 */
#include "app/artwork.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace {

struct CursorImage {
    CursorId id;
    const char* name;
    QPoint hotSpot;
};

constexpr CursorImage kCursorImages[] = {
    {kCrosshairCursor, "crosshair", {15, 15}},
    {kLargeCrosshairCursor, "large-crosshair", {15, 15}},
    {kBrushCursor, "brush", {10, 25}},
    {kRollCursor, "roll", {14, 15}},
    {kZoomDynamicCursor, "zoom-dynamic", {12, 11}},
    {kRotateCursor, "rotate", {14, 16}},
    {kPanCursor, "pan", {14, 15}},
    {kEraserCursor, "eraser", {10, 11}},
    {kZoomWindowCursor, "zoom-window", {9, 10}},
    {kSamplerCursor, "sampler", {9, 22}},
    {kFillCursor, "fill", {9, 25}},
    {kCloneSourceCursor, "clone-source", {8, 8}},
    {kLineCursor, "line", {8, 22}},
    {kTextCursor, "text", {12, 21}},
    {kSelectionCursor, "selection", {10, 20}},
};

QPixmap RenderSvg(const QString& path) {
    QSvgRenderer renderer(path);
    const qreal scale = qApp->devicePixelRatio();
    // A drawing of 32 by 32 at a ratio of 2 gets a pixmap of 64 by 64 device pixels.
    QPixmap pixmap(renderer.defaultSize() * scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    // Set only after the drawing, so that the painter worked in device pixels; from here on the
    // pixmap counts as 32 by 32 again.
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

}  // namespace

QIcon Icon(const QString& name) {
    return QIcon(":/icons/" + name + ".svg");
}

QIcon MapIcon(MapType type) {
    constexpr PerMap<const char*> kNames = {
        {"map-colour", "map-bump", "map-opacity", "map-self-illum", "map-shininess"}};
    return Icon(kNames[type]);
}

QPixmap Picture(const QString& name) {
    return RenderSvg(":/pictures/" + name + ".svg");
}

QCursor Cursor(std::int32_t id) {
    for (const CursorImage& image : kCursorImages) {
        if (image.id != id) continue;
        return QCursor(RenderSvg(QString(":/cursors/%1.svg").arg(image.name)), image.hotSpot.x(), image.hotSpot.y());
    }
    return Qt::ArrowCursor;
}
