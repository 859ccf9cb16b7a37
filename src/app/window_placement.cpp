#include "app/window_placement.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>
#include <utility>

#include <QApplication>
#include <QDeadlineTimer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

using namespace std::chrono_literals;

// The start and length of first .. last once it lies within low .. high. The first two can be anything a file held.
std::pair<int, int> FitSpan(std::int64_t first, std::int64_t last, int low, int high) {
    const std::int64_t length = std::clamp<std::int64_t>(last - first + 1, 0, high - low + 1);
    return {static_cast<int>(std::clamp<std::int64_t>(first, low, high + 1 - length)), static_cast<int>(length)};
}

// `rect` moved, and made smaller if need be, so that all of it lies within `screen`.
QRect KeepOnScreen(const QRect& rect, const QRect& screen) {
    const auto [x, width] = FitSpan(rect.left(), rect.right(), screen.left(), screen.right());
    const auto [y, height] = FitSpan(rect.top(), rect.bottom(), screen.top(), screen.bottom());
    return {x, y, width, height};
}

}  // namespace

void MoveWithinScreen(QWidget& window, const QRect& place, QPoint anchor) {
    const QScreen* screen = QApplication::screenAt(anchor);
    window.move((screen ? KeepOnScreen(place, screen->availableGeometry()) : place).topLeft());
}

void PlaceWindow(QWidget& window, const QRect& outerRect) {
    if (outerRect.isEmpty() || outerRect == window.frameGeometry()) return;
    const QScreen* screen = QApplication::screenAt(outerRect.center());
    const QRect room = (screen ? screen : window.screen())->availableGeometry();

    const QSize border = window.frameGeometry().size() - window.size();
    QRect placed = KeepOnScreen(outerRect, room);
    placed.setSize(placed.size().expandedTo(window.minimumSizeHint() + border));
    placed = KeepOnScreen(placed, room);

    window.setWindowState(window.windowState() & ~Qt::WindowMaximized);
    window.resize(placed.size() - border);
    window.move(placed.topLeft());
}

void ShowAtOnce(QWidget& window) {
    window.show();
    // The window manager maps a window in its own time, and may choose not to.
    const QDeadlineTimer patience(500ms);
    while (!window.windowHandle()->isExposed() && !patience.hasExpired()) {
        std::this_thread::sleep_for(1ms);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    window.repaint();
}
