#include "app/help/splash_window.h"

#include <chrono>

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "app/artwork.h"
#include "app/help/tip_dialog.h"
#include "app/window_placement.h"

namespace {

constexpr std::chrono::seconds kLifetime(4);

}  // namespace

CSplashWnd* CSplashWnd::ShowSplashScreen() {
    auto* splash = new CSplashWnd;
    ShowAtOnce(*splash);
    return splash;
}

CSplashWnd::CSplashWnd() : QLabel(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setPixmap(Picture("splash"));
    adjustSize();
    move(screen()->geometry().center() - rect().center());
    QTimer::singleShot(kLifetime, this, &QWidget::close);
    qApp->installEventFilter(this);
}

bool CSplashWnd::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress: close(); break;
    case QEvent::Show:
        if (auto* tips = dynamic_cast<CTipDialog*>(watched)) {
            // Only a window that belongs to a modal dialog still gets clicks.
            windowHandle()->setTransientParent(tips->windowHandle());
        } else if (qobject_cast<QDialog*>(watched)) {
            // A message or a question must not be hidden.
            close();
        }
        break;
    default: break;
    }
    return false;
}
