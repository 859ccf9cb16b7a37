#include "app/devices/tablet_context.h"

#include "app/views/main_view.h"
#include "platform/tablet.h"

void OpenTabletContext(CVelmarisView& view) {
    g_Scene.tabletActive = IsTabletPresent();
    if (!g_Scene.tabletActive) return;
    g_Scene.pressureEnabled = true;
    view.PostWarning(kTabletWarning, WarningKind::Question);
}
