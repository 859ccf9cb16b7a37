// The 3D view, and the hub of the program: pages and windows reach each other through its commands and signals.
#pragma once

#include <QWidget>

#include "app/dialogs/painting_wizard.h"
#include "app/views/navigation_input.h"
#include "app/views/stroke_input.h"
#include "app/warnings.h"
#include "paint/stroke_surface.h"
#include "render/navigation.h"
#include "render/view_listener.h"
#include "scene/scene.h"

class CMainFrame;
class CommandTable;
class ControlPanel;

inline constexpr char kIdleStatusText[] = "Ready\tFor Help, press F1";

class CVelmarisView : public QWidget, private ViewListener {
    Q_OBJECT

public:
    explicit CVelmarisView(CMainFrame& frame);
    ~CVelmarisView() override;

    CMainFrame& Frame() const { return frame_; }
    CommandTable& Commands() const;
    ControlPanel& Panel() const;

    // Renders a new frame and shows it.
    void RedrawView();
    // For changes that can come faster than frames are drawn: one frame serves all that were made before it.
    void RedrawViewSoon();
    // The scene as the view shows it, in device pixels.
    QImage Snapshot();
    // The pixel of the frame buffer at a point of the view.
    QPoint PixelAt(QPointF point) const;

    // Shows at once, also before a long operation.
    void SetStatusText(const QString& text);
    // Shows the cursor that g_Scene.cursorId names.
    void UpdateCursor();
    // Shows another one until then, whatever the preferences say.
    void ShowCursor(std::int32_t id);

    // What the 3D controller sends. Both are ignored while the program is busy.
    void ApplyControllerMotion(const ControllerMotion& motion);
    void DoControllerButton(int button);

    // As their commands do: they deselect a tool that is current already.
    void SelectBrushTool();
    void SelectSelectionTool();

    // Shows the tip, modally, if the Painting Wizard is on.
    void ShowWizardTip(WizardTip tip);

    // Stores the warning in place of the last one, beeps and lights the warning button.
    void PostWarning(WarningId id, WarningKind kind);
    // Puts the button out. The warning stays stored.
    void IgnoreWarning();
    void LightWarningButton(bool lit);
    bool IsWarningButtonLit() const { return warningButtonLit_; }

signals:
    // The scene is about to be freed: let go of all that points into it.
    void SceneClosing();
    // A load has ended, with a new scene or with none. A project also brings new brushes, paints and preferences.
    void SceneReplaced();
    // Layers were added, deleted, moved or merged.
    void LayerStacksChanged();
    // As ViewListener::OnTexelsChanged.
    void TexelsChanged(int material, const QRect& texels);
    // The foreground, the background or a map value changed. The colour picker shows it at once unless it is told to
    // wait for the next change.
    void ColoursChanged(bool pickerFollows = true);
    // A brush or paint was edited, added or removed.
    void LibrariesChanged();
    // A brush or a paint was chosen from a list, also the one that was current already.
    void BrushChosen();
    void PaintChosen();
    // g_PaintState.eraserMaps changed.
    void EraserChanged();
    // The floater is to be drawn again: its maps, turn or scale changed, or the layers around it.
    void FloaterChanged();
    // g_PaintState.currentTool changed.
    void ToolChanged();
    // The selection rectangle changed, or the floater was replaced or dropped.
    void SelectionChanged();

private:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    void PrepareForStroke();

    QTransform ToPixels() const;
    void FitFrameBuffer();
    void BringFrameUpToDate();
    void DrawScene(QPainter& painter, const QRect& pixels) const;

    void OnTexelsChanged(int material, const QRect& texels) override;
    void OnPixelsChanged(const QRect& pixels) override;
    void OnFrameOutOfDate() override { RedrawViewSoon(); }
    void OnPaintingChanged() override;

    CMainFrame& frame_;
    NavigationInput navigation_{*this};
    ModelSurface surface_;
    StrokeInput strokes_;
    bool frameIsStale_ = false;
    bool frameRefused_ = false;  // for lack of memory
    std::int32_t shownCursor_ = kArrowCursor;
    bool warningButtonLit_ = false;
};

// Null while there is no main window.
CVelmarisView* GetActiveVelmarisView();
