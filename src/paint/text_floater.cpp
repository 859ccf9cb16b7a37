// Making a floater from a line of text.
#include <algorithm>
#include <utility>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "library/paint_state.h"
#include "paint/floater.h"
#include "platform/prompts.h"
#include "platform/system_memory.h"
#include "scene/dib_files.h"

namespace {

// About the start of the base line, and wide enough for slanted letters.
QRect BoxOf(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    const QRect ink = metrics.boundingRect(text);
    const int left = std::min(0, ink.left());
    const int right = std::max({1, metrics.horizontalAdvance(text), ink.right() + 1});
    return {left, -metrics.ascent(), right - left, metrics.height()};
}

// The white text alone is the shape that is dropped. A black copy over it, a little to one side, makes the hovering
// text show on any colour.
bool DrawText(const QString& text, QFont font, FloaterPlanes& planes) {
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    const QRect box = BoxOf(text, font);
    // The picture that the text is drawn in comes once the planes are held.
    constexpr int kPictureBytesPerTexel = 4;
    if (!planes.Create(box.size()) ||
        ExceedsAvailableMemory(qint64{box.width()} * box.height() * kPictureBytesPerTexel)) {
        return false;
    }
    QImage picture(box.size(), QImage::Format_RGB32);
    if (picture.isNull()) return false;
    picture.fill(Qt::black);

    const auto draw = [&](QColor colour, QPoint shift, CDIB& plane) {
        QPainter painter(&picture);
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(shift - box.topLeft(), text);
        painter.end();
        return ImgGetDib(picture, plane.bitsPerPixel(), plane);
    };
    return draw(Qt::white, {0, 0}, planes.alphas[MapType::Colour]) &&
           draw(Qt::black, {1, 1}, planes.values[MapType::Colour]);
}

}  // namespace

bool CreateTextFloater(const QString& text, const QFont& font) {
    if (text.isEmpty()) return false;
    FloaterPlanes planes;
    if (!DrawText(text, font, planes)) {
        ReportOutOfMemory();
        return false;
    }
    ReplaceFloater(std::move(planes), FloaterState::Text);
    g_PaintState.includeMaps = {};
    g_PaintState.includeMaps[MapType::Colour] = true;
    return true;
}
