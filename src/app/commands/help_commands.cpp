/*
 * Adds the commands for the user guide, the What's This mode, the tip of the day and the about
 * box. None has an `enabled` function, so they are available without a scene too; a trigger is
 * still ignored while the program is busy.
 */
#include <QWhatsThis>

#include "app/commands/commands.h"
#include "app/help/about_dialog.h"
#include "app/help/help_window.h"
#include "app/help/tip_dialog.h"
#include "app/main_frame.h"

namespace {

void OnContextHelp(CMainFrame& frame) {
    // The main window is asked to the front before the mode starts, as the next click is meant for
    // something in it.
    frame.raise();
    frame.activateWindow();
    QWhatsThis::enterWhatsThisMode();
}

}  // namespace

void AddHelpCommands(CVelmarisView& view) {
    view.Commands().Add({
        {.id = ID_HELP_TOPICS,
         .text = "&Help Topics",
         .keys = {"F1"},
         .prompt = "Shows the user guide\nHelp Topics",
         .handler = [&view] { ShowUserGuide(view.Frame()); }},
        {.id = ID_CONTEXT_HELP,
         .text = "What's This&?",
         .keys = {"Shift+F1"},
         .prompt = "Display help for buttons, menus and windows when clicked in\nHelp",
         .icon = "whats-this",
         .handler = [&view] { OnContextHelp(view.Frame()); }},
        {.id = ID_TIP_OF_THE_DAY,
         .text = "&Tip Of The Day",
         .prompt = "Shows a tip on getting more out of Velmaris\nTip Of The Day",
         .handler = [] { CTipDialog().Run(); }},
        {.id = ID_APP_ABOUT,
         .text = "&About Velmaris...",
         .prompt = "Display program and system information, version number and copyright\nAbout",
         .icon = "about",
         .handler = [] { CAboutDialog().Run(); }},
    });
}
