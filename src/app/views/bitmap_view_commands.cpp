// What each command of a 2D view's window is called, and what it does.
#include <QWhatsThis>

#include "app/command_ids.h"
#include "app/dialogs/brightness_contrast_dialog.h"
#include "app/dialogs/image_options_dialogs.h"
#include "app/printing.h"
#include "app/views/bitmap_view.h"
#include "app/views/bitmap_view_ids.h"
#include "app/views/bitmap_view_window.h"
#include "app/views/main_view.h"
#include "paint/floater_preview.h"
#include "paint/image_operations.h"
#include "paint/layer_display.h"
#include "paint/undo.h"
#include "platform/prompts.h"
#include "render/compositor.h"
#include "render/refresh.h"
#include "render/view_listener.h"

// The composite is rebuilt from the other layers, so changing it would come to nothing.
bool BitmapViewWindow::CanChangeLayer() const {
    // The test for a layer comes first, so Layer() is not asked about a view that has none.
    // ForChange installs this as the enabled test of the commands it completes.
    return view_->HasLayer() && !view_->Layer().IsComposite();
}

// Completes a command that changes the whole layer. `change` returns whether it did.
Command BitmapViewWindow::ForChange(std::function<bool(const LayerAddress&)> change, Command command) {
    // This and the next assignment overwrite whatever the caller put into these two fields, so a
    // command passed in needs to bring only its id, texts, keys and icon.
    command.enabled = [this] { return CanChangeLayer(); };
    // The change is moved into the handler because it runs long after this function has returned.
    // The captured `this` stays valid because commands_, which keeps the command, is a member of
    // the same window.
    command.handler = [this, change = std::move(change)] {
        const LayerAddress& layer = view_->Layer();
        // False covers a cancelled dialog as well as a change that came to nothing. The layer then
        // keeps its undo steps, and nothing is composited or redrawn.
        if (!change(layer)) return;
        NotePaintingChanged();
        // Undo steps stored before the change belong to the old picture. If they stayed, a later
        // undo could put old pixels back into the new one.
        ForgetUndoOfLayer(layer.Id());
        // Lives until the handler returns, so the compositing below takes place while the floater
        // is set aside.
        const FloaterSetAside withoutFloater;
        MaterialRecord& material = layer.Material();
        // Covers the bounds of the whole layer, since a flip or a load can change texels anywhere
        // in it. The 2D views are invalidated afterwards, so that they draw the finished
        // composite.
        CompositeLayers(material.LayerBounds(), material);
        InvalidateLayerViews(layer.material, material.LayerBounds());
        // Only marks the frame as stale and asks for a paint event, so the 3D scene is not
        // rendered inside this handler.
        mainView_.RedrawViewSoon();
    };
    return command;
}

// Of these four commands, only opening writes to the layer and goes through ForChange. Saving and
// printing need no more than an existing layer, so they also work on the composite, and closing
// has no condition.
void BitmapViewWindow::AddFileCommands() {
    const auto hasLayer = [this] { return view_->HasLayer(); };
    // Binding `this` leaves a function that takes just the layer address, which is the form
    // ForChange expects.
    commands_.Add({
        ForChange(std::bind_front(&BitmapViewWindow::LoadLayer, this),
                  {.id = ID_BITMAP_OPEN,
                   .text = "&Open\tCtrl+O",
                   .keys = {"Ctrl+O"},
                   .prompt = "Loads an image file into this layer\nOpen",
                   .icon = "open"}),
        {.id = ID_BITMAP_SAVE,
         .text = "&Save\tCtrl+S",
         .keys = {"Ctrl+S"},
         .prompt = "Saves this layer as an image file\nSave",
         .icon = "save",
         .handler = [this] { SaveLayer(); },
         .enabled = hasLayer},
        {.id = ID_BITMAP_PRINT,
         .text = "&Print\tCtrl+P",
         .keys = {"Ctrl+P"},
         .prompt = "Prints this layer as large as the page allows\nPrint",
         .icon = "print",
         .handler = [this] { PrintPicture(view_->DisplayImage()); },
         .enabled = hasLayer},
        {.id = ID_BITMAP_CLOSE,
         .text = "&Close\tCtrl+W",
         .keys = {"Ctrl+W"},
         .prompt = "Closes this window\nClose",
         .handler = [this] { close(); }},
    });
}

void BitmapViewWindow::AddViewCommands() {
    // The factor comes as a function because it depends on the zoom at the moment of the test or
    // the click. If kZoomInStep were 2, a view at 1.0 would go to 2.0, and the next time to 4.0; a
    // number worked out here would stay at 2.0.
    const auto forZoom = [this](auto zoomFactor, Command command) {
        command.enabled = [=, this] { return view_->CanZoomTo(zoomFactor()); };
        command.handler = [=, this] {
            view_->ZoomTo(zoomFactor());
            // The present size is the limit, so the window can shrink round a smaller picture but
            // does not grow with a larger one. A maximised window keeps its size.
            if (!isMaximized()) FitInto(size());
        };
        return command;
    };
    // The two toggles read their tick back from the view instead of keeping a copy, so the menu
    // and the picture cannot disagree.
    commands_.Add({
        forZoom([this] { return view_->ZoomFactor() * kZoomInStep; }, {.id = ID_BITMAP_ZOOM_IN,
                                                                       .text = "Zoom &In",
                                                                       .prompt = "Shows the layer larger\nZoom In",
                                                                       .icon = "zoom-in"}),
        forZoom([this] { return view_->ZoomFactor() * kZoomOutStep; }, {.id = ID_BITMAP_ZOOM_OUT,
                                                                        .text = "Zoom &Out",
                                                                        .prompt = "Shows the layer smaller\nZoom Out",
                                                                        .icon = "zoom-out"}),
        forZoom([] { return 1.0F; }, {.id = ID_BITMAP_NO_ZOOM,
                                      .text = "&No Zoom",
                                      .prompt = "Shows the layer at its own size\nNo Zoom",
                                      .icon = "no-zoom"}),
        {.id = ID_BITMAP_SHOW_MESH,
         .text = "Show &Mesh",
         .prompt = "Draws the material's faces over the layer, in the background colour\nMesh Map",
         .icon = "mesh",
         .handler = [this] { view_->ToggleMesh(); },
         .checked = [this] { return view_->ShowsMesh(); }},
        {.id = ID_BITMAP_ALPHA_CHECKS,
         .text = "&Alpha Checks",
         .prompt = "Shows a checkerboard, instead of black, where the layer is transparent\nToggle Checkers",
         .icon = "checkers",
         .handler = [this] { view_->ToggleAlphaChecks(); },
         .checked = [this] { return view_->ShowsAlphaChecks(); },
         .radioMark = true},
    });
}

void BitmapViewWindow::AddTurnCommands() {
    // The inner lambda copies `turn`, since it is called after forTurn has ended. Image and alpha
    // are turned together; otherwise the transparency would no longer lie over the texels it
    // belongs to.
    const auto forTurn = [this](Turn turn, const Command& command) {
        return ForChange([turn](const LayerAddress& layer) { return TurnLayer(layer.Image(), layer.Alpha(), turn); },
                         command);
    };
    commands_.Add({
        forTurn(Turn::FlipHorizontal, {.id = ID_BITMAP_FLIP_HORIZONTAL,
                                       .text = "Flip &Horizontal",
                                       .prompt = "Mirrors the layer left to right\nFlip Horizontal",
                                       .icon = "flip-horizontal"}),
        forTurn(Turn::FlipVertical, {.id = ID_BITMAP_FLIP_VERTICAL,
                                     .text = "Flip &Vertical",
                                     .prompt = "Mirrors the layer top to bottom\nFlip Vertical",
                                     .icon = "flip-vertical"}),
        forTurn(Turn::Clockwise, {.id = ID_BITMAP_ROTATE_CLOCKWISE,
                                  .text = "&90 Degrees Clockwise",
                                  .prompt = "Gives the layer a quarter turn to the right\nRotate Clockwise",
                                  .icon = "rotate-clockwise"}),
        forTurn(Turn::Half, {.id = ID_BITMAP_ROTATE_HALF,
                             .text = "&180 Degrees",
                             .prompt = "Turns the layer upside down\nRotate 180 Degrees",
                             .icon = "rotate-half"}),
        forTurn(Turn::Anticlockwise, {.id = ID_BITMAP_ROTATE_ANTICLOCKWISE,
                                      .text = "&90 Degrees &Anticlockwise",
                                      .prompt = "Gives the layer a quarter turn to the left\nRotate Anticlockwise",
                                      .icon = "rotate-anticlockwise"}),
    });
}

// Unlike the turns, these changes are given the image without its alpha: colours change but no
// texel moves, so the transparency still fits.
void BitmapViewWindow::AddColourCommands() {
    const auto forReduction = [this](ColourReduction reduction, const Command& command) {
        return ForChange(
            [reduction](const LayerAddress& layer) { return ReduceLayerColours(layer.Image(), reduction); }, command);
    };
    // All seven commands go through ForChange. The reductions and the inversion start at once,
    // while brightness and contrast asks through a dialog first and can still be cancelled there.
    commands_.Add({
        forReduction(ColourReduction::Halftone, {.id = ID_BITMAP_HALFTONE,
                                                 .text = "Halftone",
                                                 .prompt = "Reduces the layer to a pattern of black and white dots"}),
        forReduction(
            ColourReduction::Monochrome,
            {.id = ID_BITMAP_MONOCHROME, .text = "&Monochrome", .prompt = "Reduces the layer to black and white"}),
        forReduction(ColourReduction::Colours16,
                     {.id = ID_BITMAP_16_COLOURS, .text = "&16 Colours", .prompt = "Reduces the layer to 16 colours"}),
        forReduction(
            ColourReduction::Colours256,
            {.id = ID_BITMAP_256_COLOURS, .text = "&256 Colours", .prompt = "Reduces the layer to 256 colours"}),
        forReduction(
            ColourReduction::Greys256,
            {.id = ID_BITMAP_256_GREYS, .text = "256 &Grayscale", .prompt = "Reduces the layer to shades of grey"}),
        ForChange([](const LayerAddress& layer) { return InvertLayer(layer.Image()); },
                  {.id = ID_BITMAP_INVERT, .text = "&Invert", .prompt = "Turns the layer into its negative"}),
        ForChange(std::bind_front(&BitmapViewWindow::AdjustBrightness, this),
                  {.id = ID_BITMAP_BRIGHTNESS_CONTRAST,
                   .text = "&Brightness / Contrast",
                   .prompt = "Adjusts the brightness and the contrast of the layer"}),
    });
}

void BitmapViewWindow::AddOtherCommands() {
    // The context menu lists these three, but the clipboard is the main window's business.
    const auto never = [] { return false; };
    // The three clipboard entries have no handler, so the constant false keeps them from being
    // chosen. They must be in this table all the same, because contextMenuEvent builds its menu
    // from it.
    commands_.Add({
        {.id = ID_EDIT_CUT, .text = "Cu&t", .enabled = never},
        {.id = ID_EDIT_COPY, .text = "&Copy", .enabled = never},
        {.id = ID_EDIT_PASTE, .text = "&Paste", .enabled = never},
        {.id = ID_CONTEXT_HELP,
         .text = "What's This?",
         .keys = {"Shift+F1"},
         .prompt = "Display help for buttons, menus and windows when clicked in\nWhat's This?",
         .icon = "whats-this",
         .handler = QWhatsThis::enterWhatsThisMode},
    });
}

// Runs as the change of a ForChange command, so returning false after a cancelled dialog or a
// failed load leaves the undo steps and the views as they were.
bool BitmapViewWindow::LoadLayer(const LayerAddress& layer) {
    CLoadImageOptionsDialog dialog(loadChoice_, layer.IsAboveBase());
    if (!dialog.Run()) return false;
    // Stored before the load is tried, so the next dialog starts from this choice even if the load
    // returns false.
    loadChoice_ = dialog.Choice();
    return LoadLayerFromFile(layer, loadChoice_);
}

// Does not go through ForChange because the layer is only read. The options are kept in the window
// once the dialog is accepted; cancelling leaves the earlier ones.
void BitmapViewWindow::SaveLayer() {
    CSaveImageOptionsDialog dialog(saveOptions_, view_->Layer().IsAboveBase());
    if (!dialog.Run()) return;
    saveOptions_ = dialog.Options();
    SaveLayerToFile(view_->Layer(), saveOptions_, fileText_);
}

bool BitmapViewWindow::AdjustBrightness(const LayerAddress& layer) const {
    CBrightnessContrastDialog dialog(layer.Image(), layer.Alpha(), view_->ShowsAlphaChecks());
    // Accepting the dialog with an adjustment equal to the default counts as no change, so it
    // neither marks the painting as modified nor costs the layer its undo steps.
    if (!dialog.Run() || dialog.Adjustment() == BrightnessContrast()) return false;
    // Created after the dialog has ended and destroyed on return, so it spans the adjustment but
    // not the compositing that follows in the ForChange handler.
    const WaitCursor wait;
    AdjustLayer(layer.Image(), dialog.Adjustment());
    return true;
}
