// The program from start-up to shut-down.
#pragma once

#include <memory>

#include <QApplication>

#include "app/help/splash_window.h"
#include "app/main_frame.h"
#include "app/window_prompts.h"

class CVelmarisApp : public QApplication {
public:
    CVelmarisApp(int& argc, char** argv);

    // Returns the exit code once the main window has been closed.
    int Run();

private:
    void InitInstance();
    void ExitInstance();
    void CommitData(QSessionManager& manager);

    WindowPrompts prompts_;
    CSplashWnd splash_;
    std::unique_ptr<CMainFrame> frame_;
};
