#include "app/application.h"

#include <tuple>

#include <QDir>
#include <QSessionManager>

#include "app/artwork.h"
#include "app/busy.h"
#include "app/command_line.h"
#include "app/help/tip_dialog.h"
#include "app/scene_files.h"
#include "app/window_placement.h"
#include "library/preferences_file.h"
#include "render/view_setup.h"
#include "scene/preferences.h"

CVelmarisApp::CVelmarisApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("Velmaris");
    setDesktopFileName("velmaris");
    setWindowIcon(Icon("velmaris"));
    // As for the mouse: moves that piled up during a slow step count as one, so that a drag never lags behind the pen.
    setAttribute(Qt::AA_CompressTabletEvents);
    connect(this, &QGuiApplication::commitDataRequest, this, &CVelmarisApp::CommitData);
}

int CVelmarisApp::Run() {
    InitInstance();
    const int exitCode = exec();
    ExitInstance();
    return exitCode;
}

void CVelmarisApp::InitInstance() {
    const CommandLine commandLine = ParseCommandLine(arguments().mid(1));
    if (commandLine.showSplash) splash_.ShowSplashScreen();

    g_TipsPath = QDir::current().absoluteFilePath(g_TipsPath);
    ResetSceneView(g_Scene);
    SetPreferenceDefaults();
    LoadPreferences();

    frame_ = std::make_unique<CMainFrame>();
    frame_->Document().LoadRecentFiles();
    ShowAtOnce(*frame_);

    if (!commandLine.file.isEmpty()) OpenSceneFile(frame_->View(), commandLine.file);
    if (commandLine.showSplash && AreTipsShownAtStartUp()) {
        splash_.WaitUntilGone();
        CTipDialog().Run();
    }
}

// The desktop session is ending, and the program with it, without closing the window first.
void CVelmarisApp::CommitData(QSessionManager& manager) {
    if (!frame_ || !frame_->Document().IsModified() || !manager.allowsInteraction()) return;
    // In the middle of other work, the session waits until the user has seen to it.
    const bool mayEnd = !IsBusy() && MayDiscardScene(frame_->View());
    manager.release();
    if (!mayEnd) manager.cancel();
}

void CVelmarisApp::ExitInstance() {
    // The list is a convenience, and SavePreferences reports a preferences file that cannot be written.
    std::ignore = frame_->Document().SaveRecentFiles();
    frame_.reset();
    SavePreferences();
}
