/*
 * Adds the commands for the warning button, its beep and the painting wizard. The beep and wizard
 * commands flip a flag in g_Scene that their checked callbacks read back, so mark and setting
 * cannot drift apart. None of the commands has an enabled callback, so they are not tied to a
 * loaded scene.
 */
#include "app/commands/commands.h"
#include "app/warnings.h"

void AddWarningCommands(CVelmarisView& view) {
    view.Commands().Add({
        {.id = ID_WARNING_WINDOW,
         .text = "Warning Window",
         .prompt = "Notifies you when Velmaris has useful information to give you\nWarning Window",
         .icon = "warning",
         .handler =
             [&view] {
                 ShowLatestWarning();
                 // Comes last, so the button ends up dark even if it was lit while the warning was
                 // being shown.
                 view.LightWarningButton(false);
             }},
        {.id = ID_IGNORE_WARNING,
         .text = "Ignore &Warning\ti",
         .keys = {"I"},
         .prompt = "Puts out the warning button without showing the warning\nIgnore Warning",
         .handler = [&view] { view.IgnoreWarning(); }},
        {.id = ID_BEEP_ON_WARN,
         .text = "&Beep On Warn",
         .prompt = "Beeps whenever the warning button lights up\nBeep On Warn",
         .handler = [] { g_Scene.beepOnWarning = !g_Scene.beepOnWarning; },
         .checked = [] { return g_Scene.beepOnWarning != 0; }},
        {.id = ID_PAINTING_WIZARD,
         .text = "Painting &Wizard",
         .prompt = "Activates the Paint Wizard\nPaint Wizard",
         .icon = "wizard",
         .handler = [] { g_Scene.paintingWizard = !g_Scene.paintingWizard; },
         .checked = [] { return g_Scene.paintingWizard; },
         .radioMark = true},
    });
}
