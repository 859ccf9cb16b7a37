#include <QApplication>

#include "app/main_frame.h"
#include "app/window_prompts.h"
#include "library/paint_state.h"
#include "scene/preferences.h"

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QApplication::setApplicationName("Velmaris");
    const WindowPrompts prompts;
    SetPreferenceDefaults();
    ResetPaintState();
    CMainFrame frame;
    frame.show();
    return QApplication::exec();
}
