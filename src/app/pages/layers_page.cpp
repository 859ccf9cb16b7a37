/*
 * Lists and edits the layer stack that the material combo and the map tabs pick out of g_Scene.
 * Choosing a material or tab refills the list, and selecting a row writes the material's current
 * layer. The stack commands share ChangeStack, which runs an operation and, if it succeeds,
 * announces the change, refills the list and composites the material again. The page holds no
 * pointer to a material: it looks the record up afresh by the index stored in the combo, and most
 * of its work stops when there is none.
 */
#include "app/pages/layers_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QListWidget>
#include <QTabBar>

#include "app/artwork.h"
#include "app/command_ids.h"
#include "app/dialogs/name_dialog.h"
#include "app/views/bitmap_view_window.h"
#include "app/views/main_view.h"
#include "app/widgets/layouts.h"
#include "app/widgets/name_order.h"
#include "paint/layer_operations.h"
#include "platform/prompts.h"
#include "render/compositor.h"
#include "render/refresh.h"
#include "render/view_listener.h"
#include "scene/scene.h"

namespace {

// NewLayer indexes this by MapType, so the entries must keep that type's order.
constexpr PerMap<const char*> kProposedNames = {
    {"New Colour Layer", "New Bump Layer", "New Opacity Layer", "New Self Illum Layer", "New Shininess Layer"}};

}  // namespace

CLayersPage::CLayersPage(CVelmarisView& view)
    : Page(view),
      materialCombo_(new QComboBox),
      mapTypeTabs_(new QTabBar),
      layerList_(new QListWidget),
      renderLayerCheck_(new QCheckBox("Render Layer on Object")) {
    // A long name must not widen the control panel.
    materialCombo_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    SetPrompt(*materialCombo_, "Chooses the material whose layers are listed");
    // The tabs are added before currentChanged is connected below, as adding the first tab makes
    // it current and would otherwise refill the list too early.
    AddMapTypeTabs();
    layerList_->setStatusTip("Click a layer to paint on it; double-click to open it in a window of its own");
    SetPrompt(*renderLayerCheck_, "Shows the current layer alone on the object");

    QBoxLayout* stack = Column({mapTypeTabs_, layerList_});
    stack->setSpacing(0);
    SetContents(Column({Row({"Material:", {materialCombo_, 1}}), {stack, 1}, renderLayerCheck_, CreateButtons()}));

    // QComboBox::activated reports only the user's choices, so code that clears or fills the combo
    // has to call FillLayerList itself.
    connect(materialCombo_, &QComboBox::activated, this, &CLayersPage::FillLayerList);
    connect(mapTypeTabs_, &QTabBar::currentChanged, this, &CLayersPage::FillLayerList);
    connect(layerList_, &QListWidget::currentRowChanged, this, &CLayersPage::OnLayerSelChange);
    connect(layerList_, &QListWidget::doubleClicked, this, &CLayersPage::OpenLayerBitmapView);
    connect(renderLayerCheck_, &QCheckBox::clicked, this, &CLayersPage::OnRenderLayerOnObject);

    // Emptying the combo first makes CurrentMaterial return null, so the refill just clears the
    // list without reading the scene that is closing.
    connect(&view, &CVelmarisView::SceneClosing, this, [this] {
        materialCombo_->clear();
        FillLayerList();
    });
    connect(&view, &CVelmarisView::SceneReplaced, this, &CLayersPage::FillMaterialCombo);
    FillMaterialCombo();
}

void CLayersPage::AddMapTypeTabs() {
    mapTypeTabs_->setDrawBase(false);
    mapTypeTabs_->setExpanding(false);
    mapTypeTabs_->setUsesScrollButtons(false);
    mapTypeTabs_->setStatusTip("Chooses the map whose layers are listed");
    for (const MapType type : kMapChoiceOrder) {
        const int tab = mapTypeTabs_->addTab(MapIcon(type), {});
        mapTypeTabs_->setTabToolTip(tab, MapInfo(type).name);
        mapTypeTabs_->setAccessibleTabName(tab, MapInfo(type).name);
    }
}

QLayout* CLayersPage::CreateButtons() {
    constexpr int kRows = 2;
    auto* grid = new QGridLayout;
    const auto add = [&](const char* text, const char* prompt, void (CLayersPage::*operation)()) {
        // The count before adding is the new button's place, and places run down the columns: the
        // third button, place 2, goes to row 0, column 1, to the right of the first.
        const int place = grid->count();
        grid->addWidget(SmallButton(text, prompt, std::bind_front(operation, this)), place % kRows, place / kRows);
    };
    add("New", "Adds a layer on top of the others", &CLayersPage::NewLayer);
    add("Delete", "Deletes the current layer", &CLayersPage::DeleteLayer);
    add("Promote", "Moves the current layer one place up", &CLayersPage::MoveLayerTowardTop);
    add("Demote", "Moves the current layer one place down", &CLayersPage::MoveLayerTowardBase);
    add("Collapse 1", "Merges the current layer into the layer below", &CLayersPage::CollapseLayerDown);
    add("Collapse all", "Merges all the layers into the base layer", &CLayersPage::CollapseAllLayers);
    return grid;
}

CommandItems CLayersPage::ContextMenu() const {
    return {ID_COLLAPSE_ALL_LAYERS, ID_NEW_LAYER, ID_DELETE_LAYER, ID_PROMOTE_LAYER, ID_DEMOTE_LAYER};
}

// The combo is sorted by name, so its row is not the material's index; that index travels as the
// item's data. An empty combo would give 0 here, which is why CurrentMaterial checks the count
// first.
int CLayersPage::MaterialIndex() const {
    return materialCombo_->currentData().toInt();
}

// Checks again on each call that the material can be painted, since that may have changed after
// the combo was filled.
MaterialRecord* CLayersPage::CurrentMaterial() const {
    const bool usable = materialCombo_->count() > 0 && g_Scene.IsPaintable(MaterialIndex());
    return usable ? &g_Scene.materials[MaterialIndex()] : nullptr;
}

MapType CLayersPage::ShownType() const {
    return kMapChoiceOrder[mapTypeTabs_->currentIndex()];
}

void CLayersPage::FillMaterialCombo() {
    materialCombo_->clear();
    for (const int index : IndicesByName(g_Scene.materials, &MaterialRecord::name)) {
        // Material 0 is left out even if it can be painted.
        if (index > 0 && g_Scene.IsPaintable(index)) materialCombo_->addItem(g_Scene.materials[index].name, index);
    }
    FillLayerList();
}

void CLayersPage::FillLayerList() {
    // Without the blocker, clearing the list and selecting a row would call OnLayerSelChange,
    // which would write a current layer worked out from a half-filled list. Since that slot is
    // silent here, the function calls SyncRenderLayerOnObject itself at the end.
    const QSignalBlocker quiet(layerList_);
    layerList_->clear();
    if (const MaterialRecord* material = CurrentMaterial()) {
        const LayerStack& stack = material->layers[ShownType()];
        const LayerIndex top = stack.layerCount() - 1;
        for (LayerIndex layer = top; layer >= kBaseLayer; --layer) layerList_->addItem(stack.layerNames[layer]);
        layerList_->addItem("Renderer Layer (View Only)");
        // Row 0 holds the highest layer, so rows count down: with top layer 3 and current layer 1,
        // row 2 is selected. A stack without a base layer gets no selection.
        if (stack.HasBaseLayer()) layerList_->setCurrentRow(top - material->currentLayer[ShownType()]);
    }
    SyncRenderLayerOnObject();
}

void CLayersPage::OnLayerSelChange(int row) {
    MaterialRecord* material = CurrentMaterial();
    // Qt reports row -1 when no row is current.
    if (!material || row < 0) return;
    // Turns a row back into a layer index by counting from the bottom of the list: of four rows,
    // row 0 gives layer 3 and the last row gives layer 0.
    material->currentLayer[ShownType()] = layerList_->count() - 1 - row;
    SyncRenderLayerOnObject();
    // A floater hovers just above the current layer.
    emit View().FloaterChanged();
}

void CLayersPage::OnRenderLayerOnObject(bool on) {
    if (MaterialRecord* material = CurrentMaterial()) {
        material->renderLayerOnObject = on;
        // SyncRenderLayerOnObject composites only while the flag is set, so switching it off needs
        // its own redraw here.
        if (!on) ShowMaterialAnew();
    }
    SyncRenderLayerOnObject();
}

void CLayersPage::OpenLayerBitmapView() {
    if (!CurrentMaterial()) return TellUser("Material has no texture.  No layers defined");
    const int row = layerList_->currentRow();
    if (row >= 0) BitmapViewWindow::Open({MaterialIndex(), ShownType(), layerList_->count() - 1 - row}, View());
}

void CLayersPage::NewLayer() {
    ChangeStack([](MaterialRecord& material, MapType type) {
        CBookmarkNameDialog dialog("New Layer Name", kProposedNames[type]);
        // Cancelling the dialog skips the append and returns false, so ChangeStack leaves
        // everything as it was.
        return dialog.Run() && AppendNewLayer(material, type, dialog.Name());
    });
}

void CLayersPage::DeleteLayer() {
    ChangeStack(DeleteCurrentLayer);
}

void CLayersPage::MoveLayerTowardBase() {
    ChangeStack(MoveCurrentLayerTowardBase);
}

void CLayersPage::MoveLayerTowardTop() {
    ChangeStack(MoveCurrentLayerTowardTop);
}

void CLayersPage::CollapseLayerDown() {
    ChangeStack(CollapseCurrentLayerDown);
}

void CLayersPage::CollapseAllLayers() {
    ChangeStack(CollapseStack);
}

// An operation returns false when it changed nothing, and then nothing is marked, announced or
// redrawn. The list is refilled before the last redraw because that also updates which single
// layer the object shows, or ends that mode if the current layer has gone.
void CLayersPage::ChangeStack(const std::function<bool(MaterialRecord&, MapType)>& operation) {
    MaterialRecord* material = CurrentMaterial();
    if (!material || !operation(*material, ShownType())) return;
    NotePaintingChanged();
    emit View().LayerStacksChanged();
    FillLayerList();
    ShowMaterialAnew();
}

// While the material shows one layer alone, that is the layer selected here.
void CLayersPage::SyncRenderLayerOnObject() {
    MaterialRecord* material = CurrentMaterial();
    if (material && material->renderLayerOnObject) {
        material->renderLayerType = ShownType();
        // Moving to a map that has no current layer clears the flag itself, so the single-layer
        // mode stays off when the user returns to another map. The material is composited anew in
        // either case.
        material->renderLayerOnObject = material->HasCurrentLayer(ShownType());
        ShowMaterialAnew();
    }
    renderLayerCheck_->setChecked(material && material->renderLayerOnObject);
}

// Needs a current material, as the pointer is dereferenced unchecked; each caller has tested it
// beforehand.
void CLayersPage::ShowMaterialAnew() {
    MaterialRecord& material = *CurrentMaterial();
    CompositeLayers(material.LayerBounds(), material);
    InvalidateLayerViews(MaterialIndex(), material.LayerBounds());
    // Compositing has wiped off a floater that was hovering over the material.
    emit View().FloaterChanged();
    View().RedrawViewSoon();
}
