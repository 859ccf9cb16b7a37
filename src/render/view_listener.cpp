/*
 * Keeps the current listener and passes painting notices to it.
 */
#include "render/view_listener.h"

ViewListener* g_ViewListener = nullptr;

void NotePaintingChanged() {
    if (g_ViewListener) g_ViewListener->OnPaintingChanged();
}
