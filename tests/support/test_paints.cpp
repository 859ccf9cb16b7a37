/*
 * Saves a small blue picture as a PNG and appends a paint to g_PaintState that uses it as its
 * colour image.
 */
#include "support/test_paints.h"

#include <cstdlib>

#include <QDir>
#include <QImage>

#include "library/paint_state.h"

int AddBitmapPaint(const QString& name, QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    picture.setPixelColor(0, 0, Qt::red);
    // Absolute, so that the paint's path still holds after the current directory changes.
    const QString path = QDir().absoluteFilePath(name + ".png");
    if (!picture.save(path)) std::abort();

    g_PaintState.paints.entries.push_back({.Name = name,
                                           .SpecialPaintNo = PaintType::BitmapPaint,
                                           .BitmapPaint = 1,
                                           .ColourPath = path,
                                           .UseColourBitMap = 1});
    return g_PaintState.paintCount() - 1;
}
