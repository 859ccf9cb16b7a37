/*
 * Holds the warning texts, shows the latest warning on request and posts the one about missing
 * paint layers. Fixed texts are looked up by id, while a Text warning is put together beforehand
 * in g_WarningText, because it names the maps concerned. The kind in g_Scene decides which of the
 * two is shown, and whether an answer is asked for.
 */
#include "app/warnings.h"

#include "app/views/main_view.h"
#include "library/paint_state.h"
#include "platform/prompts.h"
#include "scene/scene.h"

namespace {

const char* TextOf(int warningId) {
    switch (warningId) {
    case kTabletWarning:
        return "There is a pressure sensitive tablet present, there may be some problem painting with the mouse\n"
               "while pressure sensitivity is turned on. Do you want me to turn it off? (It can be turned on\n"
               "again later from Tools/Preferences/Pressure Sensitivity).";
    case kPlaceTextWarning:
        return "The text has been created but needs to be placed on the screen, click an area\n"
               "for initial placement (you can move the text after it has been placed)";
    case kMissingLayersWarning:
        return "Your Material does not have a currently selected paintable layer for\n"
               "the following Map Types that your paint is trying to paint, add layers\n"
               "in order to paint these Map types:\n\t";
    case kBitmapPaintLineWarning:
        return "You currently have a Bitmap Paint selected. If your brush does not have either manual or auto dab "
               "spacing drawing lines/polys with such a paint can take a long time, produce unexpected results and "
               "overflow the Undo Buffer.";
    // Also serves kNoWarning, so pressing the button with nothing posted still gets an answer.
    default: return "Nothing of interest has happened yet.";
    }
}

}  // namespace

void ShowLatestWarning() {
    switch (g_Scene.warningKind) {
    case WarningKind::None: TellUser(TextOf(kNoWarning)); break;
    case WarningKind::Info: TellUser(TextOf(g_Scene.warningMessageId)); break;
    case WarningKind::Text: TellUser(g_WarningText); break;
    case WarningKind::Question:
        // Yes turns pressure off whichever id is stored, so another Question would need a case of
        // its own here.
        if (AskUser(TextOf(g_Scene.warningMessageId))) g_Scene.pressureEnabled = false;
        break;
    }
}

// The material must be a valid index into g_Scene.materials, since it is used unchecked.
void WarnMissingPaintLayers(CVelmarisView& view, int material) {
    using enum MapType;
    QString missing;
    for (const MapType type : {Bump, SelfIllum, Opacity, Shininess, Colour}) {
        if (g_PaintState.currentPaint().Paints(type) && !g_Scene.materials[material].HasCurrentLayer(type)) {
            missing += QString(MapInfo(type).name) + u' ';
        }
    }
    if (missing.isEmpty()) return;
    // Set before posting, as the Text kind is shown from here and not by its id. The fixed part
    // ends in a line break and a tab, so the names follow on an indented line.
    g_WarningText = TextOf(kMissingLayersWarning) + missing;
    view.PostWarning(kMissingLayersWarning, WarningKind::Text);
}
