/*
 * Passes the choices of the clone and texture-paint tool to g_PaintState and g_CloneSource, and
 * reads them back in Refill. In texture mode a separate window shows an image of the current
 * paint. The page deletes that window when the tool changes, the scene closes or its paint may
 * have gone. The pointer to it is a QPointer, which turns null when the window is deleted, so
 * deleting it again does no harm.
 */
#include "app/pages/texture_paint_page.h"

#include "app/artwork.h"
#include "app/main_frame.h"
#include "app/views/main_view.h"
#include "app/views/tex_paint_view.h"
#include "app/widgets/bitmap_scale_box.h"
#include "app/widgets/layouts.h"
#include "app/widgets/map_checks.h"
#include "app/widgets/radio_group.h"
#include "library/paint_state.h"
#include "paint/clone_source.h"
#include "platform/prompts.h"
#include "scene/scene.h"

namespace {

bool IsTexture(const PaintRecord& paint) {
    return paint.SpecialPaintNo == PaintType::BitmapPaint;
}

bool IsToolCurrent() {
    return g_PaintState.currentTool == ToolId::TexturePaint;
}

// The first map in kMapChoiceOrder that the paint uses wins. The result points into the paint
// record itself, so it must not be kept beyond that record; it is null when the paint uses none of
// these maps.
const CDIB* ImageToShow(const PaintRecord& paint) {
    for (const MapType type : kMapChoiceOrder) {
        if (paint.Uses(PaintImageOf(type))) return &paint.Images[PaintImageOf(type)];
    }
    return nullptr;
}

}  // namespace

CTexturePaintPanel::CTexturePaintPanel(CVelmarisView& view)
    : Page(view),
      type_(new RadioGroup({"Clone", "Texture Paint"}, this)),
      setSource_(Button("Set Source", "While this is down, a click sets the point to clone from",
                        [this] { ToggleSetSource(); })),
      maps_(new MapChecks(kPageMapOrder)),
      brushes_(new BrushChooser(view)),
      textures_(new LibraryList<PaintRecord>(view, IsTexture)),
      scale_(new BitmapScaleBox) {
    type_->SetPrompts({"Copies paint from one place to another", "Paints with the images of a bitmap paint"});
    setSource_->setCheckable(true);
    SetContents(Column({Group("Type", Column({type_->AsRow(), setSource_})), Group("Map Types", Column({maps_})),
                        brushes_, Column({"Texture Paint", textures_, scale_}), kStretch}));

    connect(type_, &RadioGroup::idClicked, this, &CTexturePaintPanel::ChooseType);
    connect(maps_, &MapChecks::Changed, this, [this] { g_CloneSource.mapFlags = maps_->Flags(); });
    // This signal comes from a choice by the user, not from code that sets the index, so refilling
    // the list does not set it off.
    connect(textures_, &QComboBox::activated, this, &CTexturePaintPanel::ReplaceTexturePaintView);
    FollowView();
}

void CTexturePaintPanel::FollowView() {
    connect(&View(), &CVelmarisView::SceneClosing, this, &CTexturePaintPanel::CloseTexturePaintView);
    connect(&View(), &CVelmarisView::ToolChanged, this, [this] {
        if (!IsToolCurrent()) CloseTexturePaintView();
    });
    // The paint in the window may be gone, and a hidden page is not refilled.
    connect(&View(), &CVelmarisView::LibrariesChanged, this, [this] {
        // Page refills a page that is not hidden, and Refill deals with the window there. Here
        // only the window goes; the clone source stays.
        if (isHidden()) delete sourceWindow_;
    });
}

void CTexturePaintPanel::Refill() {
    type_->SetValue(g_PaintState.textureMode);
    // Reads type_, so it must follow the line that sets it.
    EnableTypeControls();
    setSource_->setChecked(g_PaintState.setSourceArmed);
    maps_->SetFlags(g_CloneSource.mapFlags);
    scale_->ShowBitmapPaintScale();
    textures_->Refill();
    brushes_->Refill();

    // The page outlasts its tool, and then has no business changing the paint.
    if (!IsToolCurrent()) {
        delete sourceWindow_;
    } else if (textures_->count() == 0) {
        delete sourceWindow_;
        TellUser(
            "There are no Texture paints (or bitmap paints) available.  Create one before trying to use the "
            "Texture Paint option.");
    } else {
        if (textures_->currentIndex() < 0) textures_->ChooseRow(0);
        // Does nothing when no window is open, so a refill can renew the window but does not bring
        // one up. It comes after the choice of a row because it reads the current paint.
        ReplaceTexturePaintView();
    }
}

void CTexturePaintPanel::ChooseType() {
    EnableTypeControls();
    // The second button, "Texture Paint", counts as true. OpenTexturePaintView sets textureMode
    // itself, once it knows that the paint is a bitmap paint with its images loaded.
    if (type_->Value<bool>()) {
        OpenTexturePaintView();
    } else {
        CloseTexturePaintView();
        g_PaintState.textureMode = false;
    }
}

void CTexturePaintPanel::EnableTypeControls() {
    const bool textureMode = type_->Value<bool>();
    setSource_->setEnabled(!textureMode);
    scale_->setEnabled(textureMode);
}

void CTexturePaintPanel::ToggleSetSource() {
    g_PaintState.setSourceArmed = setSource_->isChecked();
    // The cursor shows whether the next click sets the source, and UpdateCursor is called once the
    // new id is in place.
    g_Scene.cursorId = g_PaintState.setSourceArmed ? kCloneSourceCursor : kCrosshairCursor;
    View().UpdateCursor();
}

void CTexturePaintPanel::OpenTexturePaintView() {
    const PaintRecord& paint = g_PaintState.currentPaint();
    if (!paint.BitmapPaint) return TellUser("Please select a valid Bitmap Paint first");
    if (!paint.ImagesLoaded) return TellUser("Dibs not loaded");
    g_PaintState.textureMode = true;

    const CDIB* image = ImageToShow(paint);
    if (!image) return TellUser("Unable to create Texture Paint view window.  No maps available.");
    // A window that is already open is only brought forward, with the image it was made with. To
    // show another paint it must be deleted first, as ReplaceTexturePaintView does.
    if (!sourceWindow_) sourceWindow_ = new CTexPaintFrame(paint.Name, *image, View().Frame());
    sourceWindow_->showNormal();
    sourceWindow_->raise();
    sourceWindow_->activateWindow();
}

void CTexturePaintPanel::ReplaceTexturePaintView() {
    if (!sourceWindow_) return;
    delete sourceWindow_;
    OpenTexturePaintView();
}

void CTexturePaintPanel::CloseTexturePaintView() {
    g_CloneSource.sourceMaterial = CloneSource::kNone;
    delete sourceWindow_;
}
