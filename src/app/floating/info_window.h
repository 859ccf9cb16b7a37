// Shows at a glance what the next stroke will use: the colours, the map values and the brush's head, above a tree of
// the paint, the brush, the eraser and the scene.
#pragma once

#include "app/floating/floating_window.h"
#include "app/floating/info_tree.h"
#include "scene/map_type.h"

class ImagePreview;
class QTreeWidget;
class QTreeWidgetItem;
class Swatch;

class CInfoWindow : public FloatingWindow {
    Q_OBJECT

public:
    explicit CInfoWindow(CVelmarisView& view);

    // Rebuilds one branch, and with the brush's also its head. What was open stays open.
    void RefreshInfoTree(InfoTreeKind kind);

    void setVisible(bool visible) override;

private:
    QLayout* Swatches();
    Swatch* ColourSwatch(const QString& name);
    Swatch* MapSwatch(MapType type);
    // Asks for the value that the map is to be painted with.
    void SetMapValue(MapType type);
    void RedrawSwatches();
    void RefreshAll();

    Swatch* foreSwatch_;
    Swatch* backSwatch_;
    PerMap<Swatch*> mapSwatches_;  // none for colour
    ImagePreview* head_;
    QTreeWidget* tree_;
    EnumArray<InfoTreeKind, QTreeWidgetItem*, kInfoTreeKindCount> roots_;
};
