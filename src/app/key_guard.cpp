#include "app/key_guard.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>

namespace {

template <class... Classes>
bool IsOneOf(const QObject* control) {
    return (qobject_cast<const Classes*>(control) || ...);
}

bool HasUseFor(const QObject* control, const QKeyEvent& event) {
    const bool typedInto = IsOneOf<QLineEdit, QAbstractSpinBox, QComboBox, QAbstractItemView>(control);
    if (event.key() >= Qt::Key_Left && event.key() <= Qt::Key_Down) {
        return typedInto || IsOneOf<QAbstractSlider, QRadioButton, QTabBar>(control);
    }
    const bool letter = event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z;
    return typedInto && letter && !event.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier);
}

}  // namespace

KeyGuard::KeyGuard() {
    qApp->installEventFilter(this);
}

bool KeyGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride || !HasUseFor(watched, *static_cast<QKeyEvent*>(event))) return false;
    event->accept();
    return true;
}
