/*
 * Builds icons whose colours survive selection, from a whole picture or from marks painted on a
 * ground.
 */
#include "app/widgets/mark_icon.h"

#include <QGuiApplication>
#include <QPainter>

QIcon UntintedIcon(const QPixmap& picture) {
    QIcon icon(picture);
    icon.addPixmap(picture, QIcon::Selected);
    return icon;
}

QIcon MarkIcon(QSize size, const std::vector<Mark>& marks) {
    constexpr QColor kGround(192, 192, 192);
    QPixmap picture(size * qApp->devicePixelRatio());
    // With the ratio set, the painter takes mark places in logical units on any screen.
    picture.setDevicePixelRatio(qApp->devicePixelRatio());
    picture.fill(kGround);
    QPainter painter(&picture);
    for (const Mark& mark : marks) mark.icon.paint(&painter, mark.place);
    painter.end();
    return UntintedIcon(picture);
}
