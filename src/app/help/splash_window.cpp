#include "app/help/splash_window.h"

#include <chrono>

#include <QApplication>
#include <QDialog>
#include <QScopedValueRollback>
#include <QScreen>

#include "app/artwork.h"
#include "app/busy.h"
#include "app/window_placement.h"

namespace {

constexpr std::chrono::seconds kLifetime(4);

}  // namespace

CSplashWnd::CSplashWnd() : QLabel(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    connect(&lifetime_, &QTimer::timeout, this, &CSplashWnd::Dismiss);
}

void CSplashWnd::ShowSplashScreen() {
    setPixmap(Picture("splash"));
    adjustSize();
    move(screen()->geometry().center() - rect().center());
    lifetime_.start(kLifetime);
    qApp->installEventFilter(this);
    ShowAtOnce(*this);
}

void CSplashWnd::WaitUntilGone() {
    const BusyScope busy;
    const QScopedValueRollback waiting(waitedFor_, true);
    while (isVisible()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void CSplashWnd::Dismiss() {
    lifetime_.stop();
    qApp->removeEventFilter(this);
    hide();
}

bool CSplashWnd::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress: Dismiss(); return waitedFor_;
    case QEvent::Show:
        // A message or a question must not lie hidden beneath the picture.
        if (qobject_cast<QDialog*>(watched)) Dismiss();
        return false;
    default: return false;
    }
}
