/*
 * Keeps the current tool, its panel page, its status hint and its cursor in step, with kTools as
 * the one table that ties them together. ChooseTool looks the tool up, offers advice, then selects
 * or deselects it and announces the change. The state itself lives in g_PaintState and g_Scene, so
 * the cursor id must be set before UpdateCursor is called.
 */
#include "app/views/tool_selection.h"

#include <algorithm>

#include "app/artwork.h"
#include "app/control_panel.h"
#include "app/views/main_view.h"
#include "app/warnings.h"
#include "paint/selection.h"
#include "render/frame.h"

namespace {

struct ToolInfo {
    ToolId tool;
    PageId page;
    CursorId cursor;
    const char* hint;
};

constexpr ToolInfo kTools[] = {
    {ToolId::Brush, PageId::BrushPaint, kBrushCursor, "Brush Tool: +Ctrl = Sample Foreground"},
    {ToolId::Fill, PageId::Fill, kFillCursor, "Fill Tool:"},
    {ToolId::Line, PageId::Line, kLineCursor, "Line Tool:"},
    {ToolId::TexturePaint, PageId::TexturePaint, kBrushCursor, "Clone and Textured Paint Tool:"},
    {ToolId::Text, PageId::Text, kTextCursor, "Text Tool:"},
    {ToolId::Selection, PageId::Floater, kSelectionCursor, "Selection Tool:"},
    {ToolId::Eraser, PageId::Eraser, kEraserCursor, "Eraser Tool: +Ctrl = Sample Background"},
    {ToolId::Sampler, PageId::Blank, kSamplerCursor, "Sampler Tool: +Ctrl = Sample Background"},
};

const ToolInfo* FindTool(ToolId tool) {
    // The search compares only the tool member. ToolId::None has no row, so it gives null, which
    // callers take as no tool.
    const ToolInfo* found = std::ranges::find(kTools, tool, &ToolInfo::tool);
    return found == std::end(kTools) ? nullptr : found;
}

// Runs before the choice is made, so the tips are also offered when the command is about to
// deselect the tool.
void AdviseOnChoice(CVelmarisView& view, ToolId tool) {
    switch (tool) {
    case ToolId::Brush: view.ShowWizardTip(g_SceneLoaded ? WizardTip::BrushTool : WizardTip::BrushWithoutScene); break;
    case ToolId::Line:
        if (g_PaintState.currentPaint().BitmapPaint) view.PostWarning(kBitmapPaintLineWarning, WarningKind::Info);
        view.ShowWizardTip(WizardTip::LineTool);
        break;
    case ToolId::Eraser: view.ShowWizardTip(WizardTip::EraserTool); break;
    default: break;
    }
}

void Select(CVelmarisView& view, const ToolInfo& info) {
    g_PaintState.currentTool = info.tool;
    view.Panel().ShowPage(info.page);
    view.SetStatusText(QString(info.hint) + "\tFor help press F1");
    // While a source point is waiting to be set, the texture tool shows the clone source cursor
    // instead of its own from the table.
    const bool settingSource = info.tool == ToolId::TexturePaint && g_PaintState.setSourceArmed;
    g_Scene.cursorId = settingSource ? kCloneSourceCursor : info.cursor;
}

// Leaves the tool's page showing. Choosing the same tool again then selects it, since it is no
// longer current.
void Deselect(CVelmarisView& view) {
    g_PaintState.currentTool = ToolId::None;
    view.SetStatusText(kIdleStatusText);
    g_Scene.cursorId = kArrowCursor;
}

}  // namespace

void ChooseTool(CVelmarisView& view, ToolId tool) {
    const ToolInfo* info = FindTool(tool);
    // Without a scene only the brush can be chosen; any other tool returns before anything has
    // changed.
    if (!info || (!g_SceneLoaded && tool != ToolId::Brush)) return;
    AdviseOnChoice(view, tool);

    // Both must hold to deselect: if the brush is current but another page is showing, its command
    // brings the brush page back instead.
    if (g_PaintState.currentTool == tool && view.Panel().IsPageShown(info->page)) {
        Deselect(view);
    } else {
        Select(view, *info);
    }
    view.UpdateCursor();
    // The tool is already changed here, so the selection is adapted to the new one before
    // listeners hear of either.
    AdaptSelectionToTool();
    emit view.SelectionChanged();
    emit view.ToolChanged();
}

void AdviseOnPress(CVelmarisView& view) {
    if (g_SceneLoaded && !IsTextured(g_RenderLevel)) view.ShowWizardTip(WizardTip::PressOnUntexturedView);
    // The text tool counts as no tool here. This tip can follow the one above in the same press.
    if (!FindTool(g_PaintState.currentTool) || g_PaintState.currentTool == ToolId::Text) {
        view.ShowWizardTip(g_SceneLoaded ? WizardTip::PressWithoutTool : WizardTip::PressWithoutScene);
    }
}

void SetToolCursor(CVelmarisView& view) {
    if (g_PaintState.currentTool == ToolId::TexturePaint) {
        g_Scene.cursorId = g_PaintState.setSourceArmed ? kCloneSourceCursor : kCrosshairCursor;
    } else if (const ToolInfo* info = FindTool(g_PaintState.currentTool)) {
        g_Scene.cursorId = info->cursor;
    }
    view.UpdateCursor();
}
