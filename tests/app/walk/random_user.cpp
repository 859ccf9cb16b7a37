/*
 * Works the main frame and the windows it owns with random commands, clicks, strokes and keys.
 * Walk runs an event loop whose timer calls Step, and Step picks its action by what is open: a
 * held button, a pop-up, a modal dialog or the ordinary windows. Dialogs run loops of their own
 * within a step, so steps nest, and the depth of the loops compared with walkLevel_ tells whether
 * one is open. The pressed button, its window and the pointer are kept in members, so that a
 * nested step can finish a press that an outer one began.
 */
#include "app/walk/random_user.h"

#include <algorithm>
#include <utility>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenuBar>
#include <QPrintDialog>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabletEvent>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "app/command_ids.h"
#include "app/control_panel.h"
#include "app/dialogs/layer_size_dialog.h"
#include "app/main_frame.h"
#include "app/views/bitmap_view.h"
#include "app/views/bitmap_view_window.h"
#include "app/views/main_view.h"
#include "scene/scene.h"

namespace {

// The threshold is at warnings, so the debug lines below stay silent until a logging rule turns
// them on.
Q_LOGGING_CATEGORY(WalkLog, "walk", QtWarningMsg)

// Keeps the steps quick.
constexpr int kLargestMapSide = 48;
// From -30 to 30 on both axes, as -30 + 61 - 1 = 30.
constexpr QRect kReach(-30, -30, 61, 61);  // of one move of the pointer

// In the order in which they were made, as the application lists its windows by address.
std::vector<QWidget*> OpenWindows(QWidget& frame) {
    // The frame is listed even when it is hidden, so the result is never empty and Pick can draw
    // from it.
    std::vector<QWidget*> windows{&frame};
    for (QWidget* widget : frame.findChildren<QWidget*>()) {
        if (widget->isWindow() && widget->isVisible()) windows.push_back(widget);
    }
    return windows;
}

// The innermost widgets that can be operated.
std::vector<QWidget*> ControlsIn(QWidget& parent) {
    std::vector<QWidget*> controls;
    for (QWidget* widget : parent.findChildren<QWidget*>()) {
        // The search also descends into windows owned by the parent, whose widgets belong to
        // another window and are left out here.
        if (!widget->isVisible() || !widget->isEnabled() || widget->window() != parent.window()) continue;
        // Only an exact QLabel without a tooltip is passed over as a caption. A subclass with a
        // meta-object of its own may react to the mouse and stays in.
        const bool caption = widget->metaObject() == &QLabel::staticMetaObject && widget->toolTip().isEmpty();
        // A widget with a layout only holds others, and one of no size has no point to click.
        if (!caption && !widget->layout() && !widget->size().isEmpty()) controls.push_back(widget);
    }
    return controls;
}

// The size must be at least 1 x 1. In a window 560 wide, an x of 600 becomes 559 and one of -5
// becomes 0.
QPoint Clamped(QPoint point, QSize size) {
    return {std::clamp(point.x(), 0, size.width() - 1), std::clamp(point.y(), 0, size.height() - 1)};
}

}  // namespace

RandomUser::RandomUser(CMainFrame& frame, const QString& folder, unsigned seed)
    : frame_(frame), folder_(folder), dice_(seed) {
    // Qt drops the filter by itself when this object is destroyed.
    frame_.installEventFilter(this);
}

void RandomUser::Walk(int steps, const std::function<bool()>& check) {
    stepsLeft_ = steps;
    // The loop started below adds one level, so this is the depth seen by the timer while nothing
    // else runs a loop.
    walkLevel_ = thread()->loopLevel() + 1;
    QEventLoop loop;
    QTimer next;
    // Check is called before the steps are counted, so it also runs after the last one. In a
    // deeper loop steps go on without it, even when none are left, until the dialog has closed and
    // the loop has returned.
    connect(&next, &QTimer::timeout, this, [&] {
        // A posted command may have opened a dialog since the last step.
        if (thread()->loopLevel() > walkLevel_ || (check() && stepsLeft_ > 0)) return Step();
        next.stop();
        loop.quit();
    });
    // A timer of zero fires once the waiting events are handled, so each step meets the results of
    // the one before.
    next.start(0);
    loop.exec();
}

std::optional<QString> RandomUser::ChooseFile(const FileRequest& request) {
    // Stands for a cancelled file dialog.
    if (dice_.OneIn(8)) return std::nullopt;

    QStringList extensions;
    // A filter with "*.bmp *.pcx" gives bmp and pcx, while "*.*" gives nothing, as the star is no
    // word character.
    for (const auto& match : QRegularExpression(R"(\*\.(\w+))").globalMatch(request.filter)) {
        extensions << match.captured(1);
    }
    if (request.purpose == FileRequest::Purpose::Save) {
        const QString extension = extensions.isEmpty() ? request.defaultExtension : dice_.Pick(extensions);
        // With only three names for each extension, later saves often overwrite earlier ones.
        return folder_.filePath(QString("saved%1.%2").arg(dice_.Below(3)).arg(extension));
    }
    // Puts "*." before each extension, so bmp becomes *.bmp. An empty list of patterns lets all
    // files through.
    QStringList names = folder_.entryList(extensions.replaceInStrings(QRegularExpression("^"), "*."), QDir::Files);
    // Now and then a file of any kind is chosen, so that loaders also meet formats they did not
    // ask for.
    if (names.isEmpty() || dice_.OneIn(12)) names = folder_.entryList(QDir::Files);
    // The folder must hold at least one file, as Pick cannot draw from an empty list.
    return folder_.filePath(dice_.Pick(names));
}

// The main window stays open whatever is asked of it.
bool RandomUser::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::Close) return false;
    // Ignoring the event makes close() report a refusal, and returning true keeps it from the
    // frame's own close handler.
    event->ignore();
    return true;
}

void RandomUser::Step() {
    // A step that opens a dialog does not return until it has closed, so the next ones are taken from within its loop.
    QTimer next;
    // The level is noted before the action starts. Only a loop begun by this step is deeper,
    // whereas merely processing events leaves the level as it is and takes no step. The timer dies
    // with the step, and each nested step brings its own for the loops it may open.
    connect(&next, &QTimer::timeout, this, [this, level = thread()->loopLevel()] {
        if (thread()->loopLevel() > level) Step();
    });
    next.start(0);

    qCDebug(WalkLog) << "steps left:" << stepsLeft_;
    // Inside a dialog the count can fall below zero, which tells UseDialog to close it.
    --stepsLeft_;
    // A press can open a menu or dialog and so not return until that has closed. The button is let
    // go first, before the new window is used.
    if (pressedButton_ != Qt::NoButton) {
        ReleaseButton();
    } else if (QWidget* popUp = QApplication::activePopupWidget()) {
        UsePopUp(*popUp);
    } else if (QWidget* dialog = QApplication::activeModalWidget()) {
        UseDialog(*dialog);
    } else if (thread()->loopLevel() == walkLevel_) {
        UseWindows();
    }
}

void RandomUser::UseWindows() {
    // Without a scene there is little to do, so opening a file comes up sixty times as often.
    if (dice_.OneIn(g_SceneLoaded ? 300 : 5)) return frame_.Commands().Send(ID_FILE_OPEN);
    // Among so many commands the tools would come up too seldom for much to be painted.
    if (dice_.OneIn(10)) {
        return frame_.Commands().Send(dice_.Pick({ID_BRUSH_TOOL, ID_FILL_TOOL, ID_LINE_TOOL, ID_TEXTURE_PAINT_TOOL,
                                                  ID_TEXT_TOOL, ID_SELECTION_TOOL, ID_ERASER_TOOL, ID_LAYERS_WINDOW,
                                                  ID_NEW_LAYER, ID_EDIT_UNDO, ID_EDIT_COPY, ID_EDIT_PASTE}));
    }

    if (dice_.OneIn(40)) return OpenLayerView();
    // The wizard's tips would take up a tenth of the walk.
    if (g_Scene.paintingWizard && dice_.OneIn(10)) return frame_.Commands().Send(ID_PAINTING_WIZARD);

    // The frame gets half of the turns and its share of the other half.
    QWidget& window = dice_.OneIn(2) ? frame_ : *dice_.Pick(OpenWindows(frame_));
    qCDebug(WalkLog) << "in" << window.windowTitle();
    // One draw is split into ranges. A main window gets 2% resizing, 3% closing, 5% keys, 10%
    // controls and 25% commands. The frame then divides the rest into 30% for its panel and 25%
    // for strokes, while other main windows spend all 55% on strokes. Windows of other types use a
    // control in 90% of the draws.
    const int percent = dice_.Below(100);
    if (percent < 2) return window.resize(dice_.Between(1, 640), dice_.Between(1, 480));
    // For the frame this is refused by eventFilter.
    if (percent < 5) return static_cast<void>(window.close());
    if (percent < 10) return PressKey(window);
    if (percent < 20 || !qobject_cast<QMainWindow*>(&window)) return UseControl(window);
    if (percent < 45) return RunCommand(window);
    if (percent < 75 && &window == &frame_) return UseControl(*frame_.Panel().findChild<QStackedWidget*>());
    Stroke(window);
}

void RandomUser::UseDialog(QWidget& dialog) {
    qCDebug(WalkLog) << "in the dialog" << dialog.windowTitle();
    // These two lead out of the folder.
    if (stepsLeft_ < 0 || qobject_cast<QPrintDialog*>(&dialog) || qobject_cast<QFileDialog*>(&dialog)) {
        // Once the steps are used up, closing every dialog in turn lets the nested loops return
        // and the walk end.
        dialog.close();
        return;
    }
    if (dynamic_cast<LayerSizeDialog*>(&dialog)) {
        // A spin box lowers a value above its new maximum at once, so even an untouched dialog is
        // accepted with a small size.
        for (QSpinBox* side : dialog.findChildren<QSpinBox*>()) side->setMaximum(kLargestMapSide);
    }
    // The more there is in a dialog, the longer the stay.
    if (!dice_.OneIn(static_cast<int>(ControlsIn(dialog).size()) / 2 + 1)) return UseControl(dialog);
    // With ten controls, this is reached in one step of six. Without controls it is reached at
    // once, since OneIn(1) is always true. Return comes four times as often as Escape.
    QTest::keyClick(&dialog, dice_.OneIn(5) ? Qt::Key_Escape : Qt::Key_Return);
}

void RandomUser::UsePopUp(QWidget& popUp) {
    qCDebug(WalkLog) << "in" << &popUp;
    // An empty pop-up has no point to draw, so it is closed.
    if (dice_.OneIn(4) || popUp.size().isEmpty()) {
        popUp.close();
    } else {
        // The button may come up over another item than the one pressed, as the pointer moves once
        // in between.
        Drag(popUp, dice_.PointIn(popUp.rect()), 1);
    }
}

void RandomUser::OpenLayerView() {
    // Both 0 and the last number can be drawn, as materials are counted from 1. IsPaintable has to
    // turn away the unsuitable ones.
    const int material = dice_.Between(0, g_Scene.materialCount);
    if (!g_SceneLoaded || !g_Scene.IsPaintable(material)) return;
    const MapType type = dice_.Pick(kMapTypes);
    // Below needs at least one layer, which the check for a paintable material ensures.
    const LayerIndex layer = dice_.Below(g_Scene.materials[material].layers[type].layerCount());
    BitmapViewWindow::Open({material, type, layer}, frame_.View());
}

void RandomUser::RunCommand(QWidget& window) {
    // The window must have at least one action.
    QAction* action = dice_.Pick(window.actions());
    qCDebug(WalkLog) << "command" << action->text();
    action->trigger();
}

void RandomUser::Stroke(QWidget& window) {
    auto* flat = qobject_cast<BitmapViewWindow*>(&window);
    // The picture window shows its canvas in a viewport, and that is the widget whose area counts.
    QWidget* canvas = flat ? flat->View().viewport() : &frame_.View();
    // PointIn needs an area that is not empty.
    if (canvas->size().isEmpty()) return;

    if (dice_.OneIn(5)) return PenStroke(*canvas);

    qCDebug(WalkLog) << "stroke";
    // Half way between two points, as the middle is where the object is.
    const QPoint start = dice_.PointIn(canvas->rect()) / 2;
    // After each of up to three moves a command or key may come in while the button is still down.
    // Either can destroy the window, so the guarded pointer is tested before both.
    Drag(*canvas, start + dice_.PointIn(canvas->rect()) / 2, dice_.Below(4), [this, window = QPointer(&window)] {
        if (window && dice_.OneIn(20)) RunCommand(*window);
        if (window && dice_.OneIn(20)) PressKey(*window);
    });
}

void RandomUser::PenStroke(QWidget& canvas) {
    qCDebug(WalkLog) << "pen stroke";
    const auto end = dice_.OneIn(4) ? QPointingDevice::PointerType::Eraser : QPointingDevice::PointerType::Pen;
    const QPointingDevice pen("Pen", 1, QInputDevice::DeviceType::Stylus, end, QInputDevice::Capability::Pressure, 1,
                              1);
    const Qt::KeyboardModifiers modifiers = Modifiers();
    // A handler may destroy the canvas between two events, which ends the stroke.
    const QPointer target = &canvas;
    QPoint point = dice_.PointIn(canvas.rect());
    for (const QEvent::Type type :
         {QEvent::TabletPress, QEvent::TabletMove, QEvent::TabletMove, QEvent::TabletRelease}) {
        if (!target) return;
        // One of 0, 0.25, 0.5, 0.75 and 1, so a touch without pressure occurs as well.
        const double pressure = dice_.Between(0, 4) / 4.0;
        // A move changes no button but keeps the left one held, and a release names the left one
        // with none held any more.
        QTabletEvent event(type, &pen, point, canvas.mapToGlobal(point), pressure, 0, 0, 0, 0, 0, modifiers,
                           type == QEvent::TabletMove ? Qt::NoButton : Qt::LeftButton,
                           type == QEvent::TabletRelease ? Qt::NoButton : Qt::LeftButton);
        QApplication::sendEvent(&canvas, &event);
        // Unlike in Drag, the point is not clamped, so a pen stroke can run off the canvas.
        point += dice_.PointIn(kReach);
    }
}

void RandomUser::UseControl(QWidget& window) {
    const std::vector<QWidget*> controls = ControlsIn(window);
    if (controls.empty()) return;
    QWidget& control = *dice_.Pick(controls);
    qCDebug(WalkLog) << "control" << &control << control.toolTip();

    // Clicks alone would leave a field's text as it is.
    if (qobject_cast<QLineEdit*>(&control)) return Type(control);
    if (dice_.OneIn(8)) {
        // The key goes to the window, which hands it to the widget with the focus, so the focus is
        // set first.
        control.setFocus();
        return PressKey(*control.window());
    }
    QRect area = control.rect();
    // The rows of a list are at its top.
    if (qobject_cast<QAbstractItemView*>(control.parent())) area.setHeight(dice_.Between(1, area.height()));
    if (dice_.OneIn(6)) return Drag(control, dice_.PointIn(area), 2);
    Click(control, dice_.PointIn(area));
}

// The control must be a QLineEdit, as the cast is used without a test.
void RandomUser::Type(QWidget& control) {
    const QPointer box = qobject_cast<QLineEdit*>(&control);
    box->setFocus();
    // The first character then replaces the old text instead of adding to it.
    box->selectAll();
    // Plausible numbers stand beside a negative one, a fraction, one too large for 32 bits, a word
    // and a blank.
    const QString text = dice_.Pick({"0", "1", "2", "7", "33", "100", "255", "-1", "0.5", "99999999999", "Wax", " "});
    qCDebug(WalkLog) << "type" << text;
    for (const QChar character : text) {
        // Any key may close the dialog and take the box with it.
        if (box) QTest::keyClick(box, character.toLatin1());
    }
    // Tab is listed twice, so half of the entries end by leaving the field.
    if (box) QTest::keyClick(box, dice_.Pick({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return, Qt::Key_Backspace}));
}

void RandomUser::PressKey(QWidget& window) {
    const Qt::Key key = dice_.Pick({Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End,
                                    Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Delete, Qt::Key_Z});
    qCDebug(WalkLog) << key;
    // Only a widget with a native window of its own has a handle, so a top-level window is
    // expected here.
    QTest::keyClick(window.windowHandle(), key, Modifiers());
}

void RandomUser::Click(QWidget& widget, QPoint point) {
    const QPointer target = &widget;
    Drag(widget, point, 0);
    // The first click may have destroyed or hidden the widget or opened a menu, and then no second
    // one follows.
    if (!dice_.OneIn(5) || !target || !target->isVisible() || QApplication::activePopupWidget()) return;

    QMouseEvent second(QEvent::MouseButtonDblClick, point, widget.mapToGlobal(point), Qt::LeftButton, Qt::LeftButton,
                       {});
    QApplication::sendEvent(target, &second);
    // The screen position is copied from the first event, since the widget may be gone by now.
    QMouseEvent release(QEvent::MouseButtonRelease, point, second.globalPosition(), Qt::LeftButton, {}, {});
    if (target) QApplication::sendEvent(target, &release);
}

// The events go to the window, so that focus, grabs and context menus work as they do for a real mouse.
void RandomUser::Drag(QWidget& widget, QPoint start, int moves, const std::function<void()>& meanwhile) {
    // These members are set before the press is sent, because steps may run before mousePress
    // returns.
    pressedWindow_ = widget.window()->windowHandle();
    pressedButton_ = dice_.OneIn(10) ? dice_.Pick({Qt::RightButton, Qt::MiddleButton}) : Qt::LeftButton;
    // Part of a widget can lie outside its window, so the mapped point is brought back inside.
    pointer_ = Clamped(widget.mapTo(widget.window(), start), pressedWindow_->size());
    QTest::mousePress(pressedWindow_, pressedButton_, Modifiers(), pointer_);

    // The pointer to the window is null once the window is destroyed or a nested step has released
    // the button, and the drag ends.
    for (; moves > 0 && pressedWindow_; --moves) {
        pointer_ = Clamped(pointer_ + dice_.PointIn(kReach), pressedWindow_->size());
        QTest::mouseMove(pressedWindow_, pointer_);
        if (meanwhile) meanwhile();
    }
    ReleaseButton();
}

void RandomUser::ReleaseButton() {
    if (pressedButton_ == Qt::NoButton) return;
    // The button must come up even when the press closed its window.
    QWindow* window = pressedWindow_ ? pressedWindow_.data() : frame_.windowHandle();
    // Both members are reset before the release is delivered. It may open a menu or dialog, whose
    // steps must not find the button still held.
    pressedWindow_.clear();
    // The window may be the frame in place of the pressed one, so the point is clamped to its
    // size.
    QTest::mouseRelease(window, std::exchange(pressedButton_, Qt::NoButton), {}, Clamped(pointer_, window->size()));
}

Qt::KeyboardModifiers RandomUser::Modifiers() {
    Qt::KeyboardModifiers modifiers;
    for (const auto modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        // Each key is drawn separately, so about two thirds of the calls, 343 of 512, give none.
        modifiers.setFlag(modifier, dice_.OneIn(8));
    }
    return modifiers;
}
