#include "app/main_frame.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>

#include "app/artwork.h"
#include "app/busy.h"
#include "app/commands/commands.h"
#include "app/control_panel.h"
#include "app/devices/controller_input.h"
#include "app/devices/host_link.h"
#include "app/main_menu.h"
#include "app/scene_files.h"
#include "app/views/main_view.h"
#include "app/widgets/status_bar.h"

CMainFrame* g_MainFrame = nullptr;

namespace {

constexpr QSize kInitialSize(800, 600);

Command BarToggle(CommandId id, const char* text, const char* prompt, QWidget* bar) {
    return {.id = id,
            .text = text,
            .prompt = prompt,
            .handler = [bar] { bar->setHidden(!bar->isHidden()); },
            .checked = [bar] { return !bar->isHidden(); }};
}

}  // namespace

CMainFrame::CMainFrame() : commands_(*this), status_(new StatusBar(*this)), view_(new CVelmarisView(*this)) {
    g_MainFrame = this;
    setCentralWidget(view_);
    controller_ = std::make_unique<ControllerInput>(*view_);
    host_ = std::make_unique<HostLink>(*view_);

    for (const auto addCommands : {AddClipboardCommands, AddFileCommands, AddFloatingWindowCommands, AddHelpCommands,
                                   AddLibraryCommands, AddNavigationCommands, AddPageCommands, AddPreferenceCommands,
                                   AddToolCommands, AddUndoCommands, AddWarningCommands}) {
        addCommands(*view_);
    }
    CreateBars();
    FillMainMenu(*menuBar(), commands_);
    commands_.UpdateStates();

    connect(&document_, &CVelmarisDoc::Changed, this, &CMainFrame::ShowTitle);
    ShowTitle();
    status_->SetText(kIdleStatusText);
    view_->setFocus();

    resize(kInitialSize);
    move(screen()->geometry().center() - rect().center());
}

CMainFrame::~CMainFrame() {
    // The pages and the view's windows use the view and the commands to the last.
    delete panel_;
    delete view_;
    g_MainFrame = nullptr;
}

void CMainFrame::CreateBars() {
    QToolBar* fileToolbar = CreateToolbar("File Toolbar", FileToolbarItems());
    QToolBar* positionToolbar = CreateToolbar("Position Toolbar", PositionToolbarItems());
    panel_ = new ControlPanel(*view_);
    addDockWidget(Qt::RightDockWidgetArea, panel_);

    commands_.Add({
        BarToggle(ID_FILE_TOOLBAR, "&File Toolbar", "Show or hide the file toolbar", fileToolbar),
        BarToggle(ID_POSITION_TOOLBAR, "&Position Toolbar", "Show or hide the position toolbar", positionToolbar),
        BarToggle(ID_CONTROL_PANEL, "&Control Panel", "Show or hide the Control Panel", panel_),
        BarToggle(ID_STATUS_BAR, "&Status Bar", "Show or hide the status bar", status_),
    });
}

QToolBar* CMainFrame::CreateToolbar(const QString& title, const CommandItems& items) {
    QToolBar* toolbar = addToolBar(title);
    toolbar->setIconSize(kToolbarIconSize);
    commands_.Fill(*toolbar, items);
    return toolbar;
}

void CMainFrame::ShowTitle() {
    // Qt shows "[*]" as an asterisk while the window is modified, and as nothing otherwise; "[*][*]" as "[*]".
    setWindowTitle(QString(document_.Title()).replace("[*]", "[*][*]") + "[*] - Velmaris");
    setWindowModified(document_.IsModified());
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    event->setAccepted(!IsBusy() && MayDiscardScene(*view_));
}
