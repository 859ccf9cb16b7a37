// The eraser's page: its brush, and the maps that it erases from.
#pragma once

#include "app/pages/page.h"
#include "app/widgets/library_chooser.h"

class MapChecks;

class CEraserPanel : public Page {
public:
    explicit CEraserPanel(CVelmarisView& view);

    void Refill() override;

private:
    void StoreMaps();

    BrushChooser* brushes_;
    MapChecks* maps_;
};
