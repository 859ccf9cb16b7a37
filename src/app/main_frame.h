// The main window: the menus, bars and control panel round the 3D view.
#pragma once

#include <QMainWindow>

#include "app/command_table.h"

class ControlPanel;
class CVelmarisView;

class CMainFrame : public QMainWindow {
public:
    CMainFrame();
    ~CMainFrame() override;

    CommandTable& Commands() { return commands_; }
    CVelmarisView& View() const { return *view_; }
    ControlPanel& Panel() const { return *panel_; }

private:
    CommandTable commands_;
    CVelmarisView* view_;
    ControlPanel* panel_ = nullptr;
};

// Null before the frame is made and after it has gone.
extern CMainFrame* g_MainFrame;
