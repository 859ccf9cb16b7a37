/*
 * Shows the rendered scene and hands input to either navigation or strokes, depending on the
 * scene's navigation mode. Changes merely mark the frame as stale; BringFrameUpToDate later fits
 * the frame buffer to the widget and renders once for all of them, before painting, a snapshot or
 * a stroke. The frame buffer is measured in device pixels and Qt's events in logical points, so
 * positions and areas are converted between the two. As the global view listener, the view also
 * turns reports of changed texels, pixels and painting into signals, repaints and the document's
 * modified mark.
 */
#include "app/views/main_view.h"

#include <utility>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QTimer>
#include <QtMath>

#include "app/artwork.h"
#include "app/command_ids.h"
#include "app/control_panel.h"
#include "app/main_frame.h"
#include "app/main_menu.h"
#include "app/scene_files.h"
#include "app/views/controller_actions.h"
#include "app/views/tool_selection.h"
#include "app/widgets/context_menu.h"
#include "app/widgets/status_bar.h"
#include "platform/prompts.h"
#include "render/frame.h"
#include "render/wireframe.h"
#include "scene/preferences.h"

namespace {

constexpr int kMinimumSide = 64;

// Empty unless the first thing dragged is a file.
QString FirstFileOf(const QDropEvent& event) {
    return event.mimeData()->urls().value(0).toLocalFile();
}

}  // namespace

CVelmarisView::CVelmarisView(CMainFrame& frame)
    : QWidget(&frame),
      frame_(frame),
      strokes_(
          *this, surface_, [this] { return ToPixels(); }, *this) {
    // There is one global listener, set here and cleared in the destructor, so it does not outlive
    // the view.
    g_ViewListener = this;
    // Qt no longer clears the area before a paint event, which leaves filling it to DrawScene.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    setMinimumSize(kMinimumSide, kMinimumSide);
    setWhatsThis("The Main View: paint on the scene here, or move it with the Position Tools");
    connect(&strokes_, &StrokeInput::Pressed, this, &CVelmarisView::PrepareForStroke);
    connect(&strokes_, &StrokeInput::Released, this, [this] { SetToolCursor(*this); });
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

// The stale mark must be set first, or BringFrameUpToDate would skip the rendering. The paint
// event that follows finds the frame current and only draws it.
void CVelmarisView::RedrawView() {
    RedrawViewSoon();
    BringFrameUpToDate();
}

void CVelmarisView::RedrawViewSoon() {
    frameIsStale_ = true;
    update();
}

void CVelmarisView::FitFrameBuffer() {
    // Rounded up so that a partly covered pixel at the edge is included: 801 points at a scale of
    // 1.25 make 1001.25, hence 1002 pixels.
    const QSize pixels(qCeil(width() * devicePixelRatioF()), qCeil(height() * devicePixelRatioF()));
    // A frame that did not fit is tried again at every redraw, until memory allows it.
    if (pixels == QSize(g_Scene.viewWidth, g_Scene.viewHeight) && !frameRefused_) return;
    g_Scene.viewWidth = pixels.width();
    g_Scene.viewHeight = pixels.height();
    const bool refused = !ResizeFrameBuffer(g_Scene);
    // Once, and after the paint event or resize that got here.
    if (refused && !frameRefused_) QTimer::singleShot(0, this, [] { ReportOutOfMemory(); });
    frameRefused_ = refused;
    frameIsStale_ = true;
    // All of the view, also when a paint event of a part of it got here. Not while refused: this runs in paint events.
    if (!refused) update();
}

void CVelmarisView::BringFrameUpToDate() {
    // A move to another screen can change the scale without a resize.
    FitFrameBuffer();
    // The scene is tested first, so without one the stale mark survives until a scene is loaded.
    // The mark is cleared before rendering starts, so a change reported meanwhile leads to another
    // frame.
    if (g_SceneLoaded && std::exchange(frameIsStale_, false)) RenderFrame(g_Scene);
}

void CVelmarisView::DrawScene(QPainter& painter, const QRect& pixels) const {
    // A wireframe is not taken from the frame buffer but drawn straight onto the background below.
    // Without a scene, the background is all there is.
    if (g_SceneLoaded && !IsWireFrame(g_RenderLevel) && !g_Scene.frameBuffer.IsEmpty()) {
        g_Scene.frameBuffer.Draw(painter, pixels & g_Scene.frameBuffer.Bounds());
        return;
    }
    painter.fillRect(pixels, QColor(g_BackgroundColour, g_BackgroundColour, g_BackgroundColour));
    if (g_SceneLoaded && IsWireFrame(g_RenderLevel)) DrawWireframe(g_Scene, painter);
}

QImage CVelmarisView::Snapshot() {
    BringFrameUpToDate();
    QImage picture(g_Scene.viewWidth, g_Scene.viewHeight, QImage::Format_RGB32);
    QPainter painter(&picture);
    DrawScene(painter, picture.rect());
    // The painter must let go of the image before it is returned.
    painter.end();
    return picture;
}

QTransform CVelmarisView::ToPixels() const {
    return QTransform::fromScale(devicePixelRatioF(), devicePixelRatioF());
}

QPoint CVelmarisView::PixelAt(QPointF point) const {
    const QPointF pixel = ToPixels().map(point);
    // Floor, not truncation, keeps points outside the view outside: at a scale of 1.5, -0.5
    // becomes -0.75 and then pixel -1, where truncation would give 0.
    return {qFloor(pixel.x()), qFloor(pixel.y())};
}

void CVelmarisView::paintEvent(QPaintEvent* event) {
    BringFrameUpToDate();
    QPainter painter(this);
    // Cancels the scaling that Qt applies, so that DrawScene can work in device pixels. The
    // overlays are drawn after the reset, in logical points again.
    painter.setTransform(ToPixels().inverted());
    DrawScene(painter, ToPixels().mapRect(QRectF(event->rect())).toAlignedRect());
    painter.resetTransform();
    strokes_.DrawOverlay(painter);
    navigation_.DrawOverlay(painter);
}

void CVelmarisView::resizeEvent(QResizeEvent*) {
    FitFrameBuffer();
}

bool CVelmarisView::event(QEvent* event) {
    // Navigation leaves pen events alone, and gets the mouse events that Qt then makes of them.
    const bool navigating = g_Scene.navigationMode != NavigationMode::None;
    // Just one of the two handlers sees the event, and QWidget gets it only if that handler did
    // not use it up.
    return (navigating ? navigation_.HandleEvent(*event) : strokes_.HandleEvent(*event)) || QWidget::event(event);
}

void CVelmarisView::PrepareForStroke() {
    // The 3D controller may have left the view at the move level.
    if (std::exchange(g_RenderLevel, g_StillRenderLevel) != g_StillRenderLevel) RedrawViewSoon();
    // Brings the picture up to date before the press is dealt with, so that the stroke does not
    // start on a stale frame.
    BringFrameUpToDate();
    AdviseOnPress(*this);
}

void CVelmarisView::keyPressEvent(QKeyEvent* event) {
    if (!OpenContextMenuOnKey(*this, *event)) QWidget::keyPressEvent(event);
}

void CVelmarisView::contextMenuEvent(QContextMenuEvent* event) {
    Commands().PopUp(ViewMenuItems(), ContextMenuPosition(*this, *event), *this);
}

void CVelmarisView::dragEnterEvent(QDragEnterEvent* event) {
    if (IsBusy() || FirstFileOf(*event).isEmpty()) return;
    // After a move, the source would delete the file.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

// The path is read now because the event no longer exists when the timer fires. Whether the
// program is busy is tested again then, since that may have changed.
void CVelmarisView::dropEvent(QDropEvent* event) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // Later, so that the source of the drag does not wait for the load and its dialogs.
    QTimer::singleShot(0, this, [this, path = FirstFileOf(*event)] {
        if (!IsBusy()) OpenSceneFile(*this, path);
    });
}

void CVelmarisView::ApplyControllerMotion(const ControllerMotion& motion) {
    const bool atRest = motion == ControllerMotion{};
    // Coming to rest always counts, or the view would stay at the move level.
    if (!g_SceneLoaded || (IsBusy() && !atRest)) return;
    // Coming to rest brings back the still level, and the redraw below then replaces the last
    // frame drawn at the move level.
    g_RenderLevel = atRest ? g_StillRenderLevel : g_MoveRenderLevel;
    MoveByController(g_Scene, motion, g_Scene.controllerPrefs);
    RedrawViewSoon();
}

void CVelmarisView::DoControllerButton(int button) {
    const ControllerPrefs& prefs = g_Scene.controllerPrefs;
    if (IsBusy() || !prefs.devicePresent) return;
    // Button 1 is the right one; any other number counts as the left.
    DoControllerAction(*this, button == 1 ? prefs.rightButtonAction : prefs.leftButtonAction);
}

void CVelmarisView::SetStatusText(const QString& text) {
    frame_.Status().SetText(text);
}

void CVelmarisView::UpdateCursor() {
    // With icon cursors off, the arrow is still shown as itself, and other cursors become the
    // crosshair.
    const bool asNamed = g_IconCursors || g_Scene.cursorId == kArrowCursor;
    ShowCursor(asNamed ? g_Scene.cursorId : kCrosshairCursor);
}

void CVelmarisView::ShowCursor(std::int32_t id) {
    // Stores the new id and compares the old one in one step, so repeated calls with the same id
    // do not set the cursor again.
    if (std::exchange(shownCursor_, id) != id) setCursor(Cursor(id));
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

void CVelmarisView::OnPixelsChanged(const QRect& pixels) {
    // Rounded outwards so that partly covered points are repainted too: at a scale of 1.5, pixels
    // 10 to 20 are points 6.67 to 13.33, and 6 to 14 are updated.
    update(ToPixels().inverted().mapRect(QRectF(pixels)).toAlignedRect());
}

void CVelmarisView::OnPaintingChanged() {
    frame_.Document().SetModified(true);
}

CVelmarisView* GetActiveVelmarisView() {
    return g_MainFrame ? &g_MainFrame->View() : nullptr;
}
