#include "app/views/main_view.h"

#include <QAction>
#include <QApplication>
#include <QStatusBar>

#include "app/artwork.h"
#include "app/command_ids.h"
#include "app/control_panel.h"
#include "app/main_frame.h"
#include "app/views/tool_selection.h"
#include "scene/preferences.h"

CVelmarisView::CVelmarisView(CMainFrame& frame) : QWidget(&frame), frame_(frame) {
    g_ViewListener = this;
}

CVelmarisView::~CVelmarisView() {
    g_ViewListener = nullptr;
}

CommandTable& CVelmarisView::Commands() const {
    return frame_.Commands();
}

ControlPanel& CVelmarisView::Panel() const {
    return frame_.Panel();
}

void CVelmarisView::RedrawView() {
    update();
}

void CVelmarisView::SetStatusText(const QString& text) {
    frame_.statusBar()->showMessage(text);
}

void CVelmarisView::UpdateCursor() {
    const bool asNamed = g_IconCursors || g_Scene.cursorId == kArrowCursor;
    setCursor(Cursor(asNamed ? g_Scene.cursorId : kCrosshairCursor));
}

void CVelmarisView::SelectBrushTool() {
    ChooseTool(*this, ToolId::Brush);
}

void CVelmarisView::SelectSelectionTool() {
    ChooseTool(*this, ToolId::Selection);
}

void CVelmarisView::ShowWizardTip(WizardTip tip) {
    if (g_Scene.paintingWizard) CPaintingWizardDialog(tip).Run();
}

void CVelmarisView::PostWarning(WarningId id, WarningKind kind) {
    g_Scene.warningMessageId = id;
    g_Scene.warningKind = kind;
    OnWarningPending();
}

void CVelmarisView::OnWarningPending() {
    if (g_Scene.beepOnWarning) QApplication::beep();
    LightWarningButton(true);
}

void CVelmarisView::IgnoreWarning() {
    ShowWizardTip(WizardTip::IgnoreWarning);
    LightWarningButton(false);
}

void CVelmarisView::LightWarningButton(bool lit) {
    warningButtonLit_ = lit;
    Commands().Action(ID_WARNING_WINDOW)->setIcon(Icon(lit ? "warning-lit" : "warning"));
}

void CVelmarisView::OnTexelsChanged(int material, const QRect& texels) {
    emit TexelsChanged(material, texels);
}

void CVelmarisView::OnPixelsChanged(const QRect&) {
    update();
}

CVelmarisView* GetActiveVelmarisView() {
    return g_MainFrame ? &g_MainFrame->View() : nullptr;
}
