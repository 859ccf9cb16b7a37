#include "app/main_frame.h"

#include "app/commands/commands.h"
#include "app/control_panel.h"
#include "app/views/main_view.h"

CMainFrame* g_MainFrame = nullptr;

CMainFrame::CMainFrame() : commands_(*this), view_(new CVelmarisView(*this)) {
    g_MainFrame = this;
    setCentralWidget(view_);

    for (const auto addCommands : {AddClipboardCommands, AddFileCommands, AddFloatingWindowCommands, AddHelpCommands,
                                   AddLibraryCommands, AddNavigationCommands, AddPageCommands, AddPreferenceCommands,
                                   AddToolCommands, AddUndoCommands, AddWarningCommands}) {
        addCommands(*view_);
    }

    panel_ = new ControlPanel(*view_);
    addDockWidget(Qt::RightDockWidgetArea, panel_);
    resize(800, 600);
}

CMainFrame::~CMainFrame() {
    // The pages and the view's windows use the view and the commands to the last.
    delete panel_;
    delete view_;
    g_MainFrame = nullptr;
}
