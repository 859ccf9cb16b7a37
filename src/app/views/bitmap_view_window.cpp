/*
 * Builds the window round a 2D view of a layer and makes sure that a layer with an open window
 * gets that one back. The constructor first fills the command table and only then the menus and
 * the toolbar, which refer to commands by id, so an id listed there must have been added before.
 * Painting keys come from the main view's table instead. The window closes itself when the main
 * view signals that the scene is closing or that the layer is gone.
 */
#include "app/views/bitmap_view_window.h"

#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include "app/artwork.h"
#include "app/command_ids.h"
#include "app/views/bitmap_view.h"
#include "app/views/bitmap_view_ids.h"
#include "app/views/main_view.h"
#include "app/widgets/context_menu.h"
#include "app/widgets/scroll_room.h"

namespace {

// A large layer must leave room for the model beside it.
constexpr qreal kLargestShareOfScreen = 0.6;

// Stays above the main window, as a dialog does.
constexpr Qt::WindowFlags kOwnedFrame = Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;

}  // namespace

BitmapViewWindow& BitmapViewWindow::Open(const LayerAddress& layer, CVelmarisView& mainView) {
    // Each window has the main view as its parent, so Qt's object tree serves as the list of
    // windows and no other needs to be kept.
    const auto windows = mainView.findChildren<BitmapViewWindow*>();
    // A hidden one has been closed.
    const auto found = std::ranges::find_if(
        windows, [&](const BitmapViewWindow* other) { return !other->isHidden() && other->View().Layer() == layer; });
    BitmapViewWindow* window = found != windows.end() ? *found : new BitmapViewWindow(layer, mainView);
    // Also brings back a window that was minimised.
    window->showNormal();
    window->raise();
    window->activateWindow();
    return *window;
}

BitmapViewWindow::BitmapViewWindow(const LayerAddress& layer, CVelmarisView& mainView)
    : QMainWindow(&mainView, kOwnedFrame),
      mainView_(mainView),
      commands_(*this),
      view_(new BitmapView(layer, mainView)),
      fileText_(layer.Stack().layerNames[layer.index] + " - " + layer.Material().Slot(layer.type).mapName) {
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    // Passing all four texts in one call replaces the markers in a single pass, so a name that
    // contains "%1" is not itself filled in.
    setWindowTitle(
        QString("Material: %1  -  Type: %2  -  Layer: %3   -  File: %4")
            .arg(layer.Material().name, MapInfo(layer.type).shortName, QString::number(layer.index), fileText_));
    setCentralWidget(view_);
    view_->setFocus();

    AddFileCommands();
    AddViewCommands();
    AddTurnCommands();
    AddColourCommands();
    AddOtherCommands();
    commands_.UpdateStates();
    CreateMenus();
    CreateToolBar();
    ShareMainWindowKeys();
    setStatusBar(new QStatusBar);

    const QRect desktop = mainView.screen()->availableGeometry();
    // With 1920 x 1040 available, the window gets at most 1152 x 624.
    FitInto(desktop.size() * kLargestShareOfScreen);
    move(desktop.topLeft());

    connect(&mainView, &CVelmarisView::SceneClosing, this, &QWidget::close);
    // Stack changes that leave this layer in place do not close the window. Naming `this` as the
    // context ends the connection when the window is deleted.
    connect(&mainView, &CVelmarisView::LayerStacksChanged, this, [this] {
        if (!view_->HasLayer()) close();
    });
}

void BitmapViewWindow::contextMenuEvent(QContextMenuEvent* event) {
    commands_.PopUp({ID_BITMAP_ALPHA_CHECKS, ID_BITMAP_SHOW_MESH, kSeparator, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE,
                     kSeparator, ID_BITMAP_INVERT},
                    ContextMenuPosition(*view_, *event), *this);
}

void BitmapViewWindow::CreateMenus() {
    commands_.Fill(*menuBar()->addMenu("&File"),
                   {ID_BITMAP_OPEN, ID_BITMAP_SAVE, kSeparator, ID_BITMAP_PRINT, kSeparator, ID_BITMAP_CLOSE});
    commands_.Fill(*menuBar()->addMenu("&View"), {ID_BITMAP_ZOOM_IN, ID_BITMAP_ZOOM_OUT, ID_BITMAP_NO_ZOOM, kSeparator,
                                                  ID_BITMAP_ALPHA_CHECKS, ID_BITMAP_SHOW_MESH});

    QMenu* image = menuBar()->addMenu("&Image");
    commands_.Fill(*image, {ID_BITMAP_FLIP_HORIZONTAL, ID_BITMAP_FLIP_VERTICAL});
    commands_.Fill(*image->addMenu("&Rotate"),
                   {ID_BITMAP_ROTATE_CLOCKWISE, ID_BITMAP_ROTATE_HALF, ID_BITMAP_ROTATE_ANTICLOCKWISE});
    commands_.Fill(
        *image->addMenu("&Colour Reduction"),
        {ID_BITMAP_HALFTONE, ID_BITMAP_MONOCHROME, ID_BITMAP_16_COLOURS, ID_BITMAP_256_COLOURS, ID_BITMAP_256_GREYS});

    commands_.Fill(*menuBar()->addMenu("&Process"), {ID_BITMAP_INVERT, ID_BITMAP_BRIGHTNESS_CONTRAST});
}

void BitmapViewWindow::CreateToolBar() {
    QToolBar* toolBar = addToolBar("Toolbar");
    toolBar->setIconSize(kToolbarIconSize);
    commands_.Fill(
        *toolBar, {ID_BITMAP_OPEN, ID_BITMAP_SAVE, ID_BITMAP_PRINT, kSeparator, ID_BITMAP_FLIP_HORIZONTAL,
                   ID_BITMAP_FLIP_VERTICAL, ID_BITMAP_ROTATE_CLOCKWISE, ID_BITMAP_ROTATE_HALF,
                   ID_BITMAP_ROTATE_ANTICLOCKWISE, kSeparator, ID_BITMAP_ZOOM_IN, ID_BITMAP_ZOOM_OUT, ID_BITMAP_NO_ZOOM,
                   kSeparator, ID_BITMAP_SHOW_MESH, ID_BITMAP_ALPHA_CHECKS, kSeparator, ID_CONTEXT_HELP});
}

// Whoever paints here expects the keys that go with painting to work.
void BitmapViewWindow::ShareMainWindowKeys() {
    // Cut, copy and paste have the same ids as the disabled entries in this window's own table,
    // but here they are the main window's working commands.
    mainView_.Commands().Fill(
        *this, {ID_EDIT_UNDO, ID_UNDO_SINGLE, ID_REDO, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_DROP_FLOATER,
                ID_CLEAR, ID_BRUSH_TOOL, ID_FILL_TOOL, ID_LINE_TOOL, ID_ERASER_TOOL, ID_HELP_TOPICS});
}

void BitmapViewWindow::FitInto(QSize room) {
    // Width and height are limited separately: with room for 1152 x 624 and a wish for 500 x 700,
    // the window becomes 500 x 624.
    resize(room.boundedTo(WithScrollBars(sizeHint(), room, *view_)));
}
