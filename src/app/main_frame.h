// The main window: the menus, bars and control panel round the 3D view.
#pragma once

#include <memory>

#include <QMainWindow>

#include "app/command_table.h"
#include "app/document.h"
#include "app/key_guard.h"

class ControlPanel;
class ControllerInput;
class CVelmarisView;
class HostLink;
class StatusBar;

class CMainFrame : public QMainWindow {
public:
    CMainFrame();
    ~CMainFrame() override;

    CommandTable& Commands() { return commands_; }
    CVelmarisDoc& Document() { return document_; }
    CVelmarisView& View() const { return *view_; }
    ControlPanel& Panel() const { return *panel_; }
    StatusBar& Status() const { return *status_; }
    HostLink& Host() const { return *host_; }

private:
    void closeEvent(QCloseEvent* event) override;

    void CreateBars();
    QToolBar* CreateToolbar(const QString& title, const CommandItems& items);
    void ShowTitle();

    CommandTable commands_;
    CVelmarisDoc document_;
    KeyGuard keyGuard_;
    StatusBar* status_;
    CVelmarisView* view_;
    ControlPanel* panel_ = nullptr;
    std::unique_ptr<ControllerInput> controller_;
    std::unique_ptr<HostLink> host_;
};

// Null before the frame is made and after it has gone.
extern CMainFrame* g_MainFrame;
