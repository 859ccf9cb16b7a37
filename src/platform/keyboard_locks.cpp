/*
 * Reads a keyboard light by its name through Xkb, on the X connection that Qt already holds.
 */
#include "platform/keyboard_locks.h"

#include <QGuiApplication>

// After Qt's headers, whose names its macros would replace.
#include <X11/XKBlib.h>

bool IsLockOn(KeyboardLock lock) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) return false;

    // In the order of KeyboardLock, whose value is the index: Num is 1, "Num Lock".
    constexpr const char* kIndicators[] = {"Caps Lock", "Num Lock", "Scroll Lock"};
    const Atom name = XInternAtom(display, kIndicators[static_cast<int>(lock)], False);
    Bool on = False;
    return XkbGetNamedIndicator(display, name, nullptr, &on, nullptr, nullptr) && on;
}
