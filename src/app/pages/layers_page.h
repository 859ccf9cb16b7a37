// The layers page: the stack of one map of one material, top layer first, with the current layer selected.
#pragma once

#include <functional>

#include "app/pages/page.h"
#include "scene/material.h"

class QCheckBox;
class QComboBox;
class QListWidget;
class QTabBar;

class CLayersPage : public Page {
public:
    explicit CLayersPage(CVelmarisView& view);

    // These do nothing while there is no material to work on.
    void NewLayer();
    void DeleteLayer();
    void MoveLayerTowardBase();
    void MoveLayerTowardTop();
    void CollapseLayerDown();
    void CollapseAllLayers();

private:
    CommandItems ContextMenu() const override;
    void AddMapTypeTabs();
    QLayout* CreateButtons();

    int MaterialIndex() const;
    // Null when the scene has none that can be painted.
    MaterialRecord* CurrentMaterial() const;
    MapType ShownType() const;

    void FillMaterialCombo();
    void FillLayerList();
    void OnLayerSelChange(int row);
    void OnRenderLayerOnObject(bool on);
    void OpenLayerBitmapView();

    void ChangeStack(const std::function<bool(MaterialRecord&, MapType)>& operation);
    void SyncRenderLayerOnObject();
    void ShowMaterialAnew();

    QComboBox* materialCombo_;
    QTabBar* mapTypeTabs_;
    QListWidget* layerList_;
    QCheckBox* renderLayerCheck_;
};
