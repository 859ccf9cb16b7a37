#include "app/views/main_view.h"

#include <QStatusBar>

#include "app/artwork.h"
#include "app/control_panel.h"
#include "app/main_frame.h"
#include "library/paint_state.h"
#include "scene/scene.h"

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
    setCursor(Cursor(g_Scene.cursorId));
}

void CVelmarisView::SelectBrushTool() {
    g_PaintState.currentTool = ToolId::Brush;
    Panel().ShowPage(PageId::BrushPaint);
    emit ToolChanged();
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
