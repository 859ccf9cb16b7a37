/*
 * Adds the commands that bring up pages of the control panel, and those that work on the layers
 * and lighting pages. The window commands go through ShowWindowPage; the layer and lighting
 * commands fetch their page when they run and call a method on it. Since GetPage makes a missing
 * page, they don't depend on the user having opened it first. The handlers hold the view by
 * reference, so it must outlive the command table.
 */
#include "app/commands/commands.h"
#include "app/control_panel.h"
#include "app/pages/layers_page.h"
#include "app/pages/lighting_page.h"

namespace {

// Puts the idle text back in the status bar, then lets the panel make the page if need be, bring
// it to the front and refill it.
void ShowWindowPage(CVelmarisView& view, PageId page) {
    view.SetStatusText(kIdleStatusText);
    view.Panel().ShowPage(page);
}

void AddWindowCommands(CVelmarisView& view) {
    // The Lights command has no enabled callback, so unlike the other four it is not tied to
    // HasScene. Layers and Lights take their mark from the panel itself, so there is no flag to
    // keep in step when another command changes the page.
    view.Commands().Add({
        {.id = ID_BOOKMARKS_WINDOW,
         .text = "&Bookmarks Window",
         .prompt = "Shows the Bookmarks window in the Control Panel\nView Bookmarks",
         .icon = "bookmarks",
         .handler = [&view] { ShowWindowPage(view, PageId::Bookmarks); },
         .enabled = HasScene},
        {.id = ID_LAYERS_WINDOW,
         .text = "&Layers Window",
         .prompt = "Displays the Layer controls window in the Control Panel\nLayers Window",
         .icon = "layers",
         .handler =
             [&view] {
                 view.ShowWizardTip(WizardTip::LayersWindow);
                 ShowWindowPage(view, PageId::Layers);
             },
         .enabled = HasScene,
         .checked = [&view] { return view.Panel().IsPageShown(PageId::Layers); }},
        {.id = ID_LIGHTS_WINDOW,
         .text = "L&ights Window",
         .prompt = "Shows the Lighting controls in the Control Panel\nLighting Controls",
         .icon = "lights",
         .handler = [&view] { ShowWindowPage(view, PageId::Lighting); },
         .checked = [&view] { return view.Panel().IsPageShown(PageId::Lighting); }},
        {.id = ID_OBJECTS_WINDOW,
         .text = "&Objects Window",
         .prompt = "Displays the Object controls window in the Control Panel\nObjects Window",
         .icon = "objects",
         .handler = [&view] { ShowWindowPage(view, PageId::Objects); },
         .enabled = HasScene},
        {.id = ID_3D_OUT,
         .text = "&3D Out!",
         .prompt = "Shows the 3D Out! Options window in the Control Panel\n3D Out!",
         .icon = "3d-out",
         .handler = [&view] { ShowWindowPage(view, PageId::Out3D); },
         .enabled = HasScene},
    });
}

void AddLayerCommands(CVelmarisView& view) {
    // Turns a CLayersPage method without arguments into a handler. The page is looked up when the
    // command runs, not here: a lookup now would make the page while the table is still being
    // filled, and the panel's own constructor takes its buttons' actions from that table.
    const auto onPage = [&view](void (CLayersPage::*operation)()) {
        return [&view, operation] { (view.Panel().GetPage<CLayersPage>(PageId::Layers).*operation)(); };
    };
    view.Commands().Add({
        {.id = ID_COLLAPSE_ALL_LAYERS,
         .text = "Collapse &All",
         .prompt = "Merges all the layers into the base layer",
         .handler = onPage(&CLayersPage::CollapseAllLayers)},
        {.id = ID_NEW_LAYER,
         .text = "&New Layer",
         .prompt = "Adds a layer on top of the others",
         .handler = onPage(&CLayersPage::NewLayer)},
        {.id = ID_DELETE_LAYER,
         .text = "&Delete Layer",
         .prompt = "Deletes the current layer",
         .handler = onPage(&CLayersPage::DeleteLayer)},
        // The menu's Promote and Demote go the opposite way to the page's buttons.
        {.id = ID_PROMOTE_LAYER,
         .text = "&Promote Layer",
         .prompt = "Moves the current layer one place towards the base layer",
         .handler = onPage(&CLayersPage::MoveLayerTowardBase)},
        {.id = ID_DEMOTE_LAYER,
         .text = "D&emote Layer",
         .prompt = "Moves the current layer one place towards the top",
         .handler = onPage(&CLayersPage::MoveLayerTowardTop)},
    });
}

void AddLightingCommands(CVelmarisView& view) {
    // Being static, the constant needs no capture, so the handlers can pass it on however
    // SetStrengths takes its arguments.
    static constexpr int kFull = CLightingPage::kFullStrength;
    // The handlers copy this small function and call it on each run, so none of them keeps a
    // pointer to the page.
    const auto page = [&view] { return &view.Panel().GetPage<CLightingPage>(PageId::Lighting); };
    // SetStrengths takes the ambient strength first and the spotlight second. The mix uses
    // whole-number division, so an odd full strength would lose one: 255, say, would give 127 and
    // 127. These three commands only set the strengths; Apply is a command of its own.
    view.Commands().Add({
        {.id = ID_APPLY_LIGHTING,
         .text = "&Apply To Scene",
         .prompt = "Applies these settings to the scene",
         .handler = [page] { page()->Apply(); }},
        {.id = ID_AMBIENT_TO_FULL,
         .text = "Am&bient To Full",
         .prompt = "Lights the scene with ambient light alone",
         .handler = [page] { page()->SetStrengths(kFull, 0); }},
        {.id = ID_SPOT_TO_FULL,
         .text = "&Spot To Full",
         .prompt = "Lights the scene with the spotlight alone",
         .handler = [page] { page()->SetStrengths(0, kFull); }},
        {.id = ID_AMBIENT_SPOT_MIX,
         .text = "Ambient/Spot &Mix",
         .prompt = "Lights the scene half with ambient light and half with the spotlight",
         .handler = [page] { page()->SetStrengths(kFull / 2, kFull / 2); }},
    });
}

}  // namespace

void AddPageCommands(CVelmarisView& view) {
    AddWindowCommands(view);
    AddLayerCommands(view);
    AddLightingCommands(view);
}
