/*
 * Keeps the eraser's map mask in g_PaintState in step with the check boxes: Refill copies the
 * stored mask into the boxes, and StoreMaps copies the boxes back and emits EraserChanged.
 */
#include "app/pages/eraser_page.h"

#include <QCheckBox>

#include "app/views/main_view.h"
#include "app/widgets/layouts.h"
#include "app/widgets/map_checks.h"
#include "library/paint_state.h"

CEraserPanel::CEraserPanel(CVelmarisView& view)
    : Page(view), brushes_(new BrushChooser(view)), maps_(new MapChecks(kPageMapOrder)) {
    maps_->Box(MapType::SelfIllum).setText("Self-Illumination");
    auto* selectAll = Button("&Select All", "Makes the eraser work on all five maps", [this] {
        // The boxes are set first, because StoreMaps takes the new mask from them.
        maps_->SetFlags(kAllMaps);
        StoreMaps();
    });
    SetContents(Column({brushes_, Group("Maps", Column({maps_, selectAll})), kStretch}));

    connect(maps_, &MapChecks::Changed, this, &CEraserPanel::StoreMaps);
}

void CEraserPanel::Refill() {
    brushes_->Refill();
    maps_->SetFlags(g_PaintState.eraserMaps);
}

void CEraserPanel::StoreMaps() {
    g_PaintState.eraserMaps = maps_->Flags();
    emit View().EraserChanged();
}
