/*
 * Shows the paint state and the scene, and follows them through the view's signals. ColoursChanged
 * only recolours the swatches, a change to one subject rebuilds its branch of the tree, and a new
 * scene or library refreshes everything. A branch is never patched: RefreshInfoTree deletes it,
 * builds it again from DescribeBranch and reopens what was open. Clicks on the swatches lead to
 * the colour picker or to a popup for the map's value.
 */
#include "app/floating/info_window.h"

#include <map>

#include <QGridLayout>
#include <QHeaderView>
#include <QSet>
#include <QTreeWidget>

#include "app/artwork.h"
#include "app/command_ids.h"
#include "app/command_table.h"
#include "app/dialogs/map_level_popup.h"
#include "app/widgets/image_preview.h"
#include "app/widgets/layouts.h"
#include "app/widgets/library_icons.h"
#include "app/widgets/swatch.h"
#include "library/paint_state.h"
#include "scene/scene.h"

namespace {

// The order is that of the rows in the window. Only these maps have an entry in mapSwatches_, so
// loops over the swatches must use this list.
constexpr MapType kValueMaps[] = {MapType::Bump, MapType::Opacity, MapType::Shininess, MapType::SelfIllum};
constexpr QSize kSwatchSize(28, 18);
constexpr QSize kHeadSize(2 * kBrushHeadSide, 2 * kBrushHeadSide);
constexpr int kIndentation = 14;

class AlphabeticalItem : public QTreeWidgetItem {
public:
    // The tree's sorting calls this. Ignoring case puts "apple" before "Brick", which a plain
    // comparison would reverse.
    bool operator<(const QTreeWidgetItem& other) const override {
        return text(0).compare(other.text(0), Qt::CaseInsensitive) < 0;
    }
};

// The icons are shared: a scene can have thousands of objects.
QTreeWidgetItem* CreateItems(const InfoItem& info, std::map<QString, QIcon>& icons) {
    // Indexing the map inserts a null icon for a new name, which is then loaded once and reused by
    // the whole branch.
    QIcon& icon = icons[info.icon];
    if (icon.isNull()) icon = Icon(info.icon);

    auto* item = new AlphabeticalItem;
    item->setText(0, info.text);
    item->setIcon(0, icon);
    // Each child belongs to its parent from here on; the root belongs to the caller until it is
    // put in the tree.
    for (const InfoItem& child : info.children) item->addChild(CreateItems(child, icons));
    return item;
}

// Calls `visit` for each item that has children, with the texts that lead to it from `item`.
template <class Visit>
void ForEachParent(QTreeWidgetItem& item, const QStringList& path, Visit visit) {
    // The path leaves out the starting item's own text: a paint's root has an empty path and its
    // area branch has {"AOE"}. Siblings with the same text share a path.
    if (item.childCount() == 0) return;
    visit(item, path);
    for (int index = 0; index < item.childCount(); ++index) {
        ForEachParent(*item.child(index), path + QStringList(item.child(index)->text(0)), visit);
    }
}

}  // namespace

CInfoWindow::CInfoWindow(CVelmarisView& view)
    : FloatingWindow(view, "Info Window"), head_(new ImagePreview(kHeadSize)), tree_(new QTreeWidget) {
    SetPrompt(*head_, "The head of the current brush");
    tree_->setHeaderHidden(true);
    tree_->setIndentation(kIndentation);
    // Spares Qt from measuring every row, which counts when a scene has thousands of objects.
    tree_->setUniformRowHeights(true);
    // Keeps the column as wide as its longest text, so that long names can be scrolled to instead
    // of being cut short.
    tree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree_->header()->setStretchLastSection(false);
    setLayout(Column({Swatches(), {tree_, 1}}));

    connect(&view, &CVelmarisView::ColoursChanged, this, &CInfoWindow::RedrawSwatches);
    connect(&view, &CVelmarisView::SceneReplaced, this, &CInfoWindow::RefreshAll);
    connect(&view, &CVelmarisView::LibrariesChanged, this, &CInfoWindow::RefreshAll);
    // Makes a slot that remembers its branch and ignores whatever the signal carries.
    const auto refresh = [this](InfoTreeKind kind) { return [this, kind] { RefreshInfoTree(kind); }; };
    connect(&view, &CVelmarisView::PaintChosen, this, refresh(InfoTreeKind::Paint));
    connect(&view, &CVelmarisView::BrushChosen, this, refresh(InfoTreeKind::Brush));
    connect(&view, &CVelmarisView::EraserChanged, this, refresh(InfoTreeKind::Eraser));
    connect(&view, &CVelmarisView::LayerStacksChanged, this, refresh(InfoTreeKind::Materials));
    RefreshAll();
    PlaceBesideView(Qt::AlignBottom);
}

QLayout* CInfoWindow::Swatches() {
    auto* grid = new QGridLayout;
    // Each pair takes two columns, so the colours fill columns 0 and 1 and the map values 2 and 3.
    const auto place = [grid](int row, int column, const QString& label, Swatch* swatch) {
        grid->addWidget(new QLabel(label + u':'), row, column, Qt::AlignRight);
        grid->addWidget(swatch, row, column + 1);
    };
    place(0, 0, "Fore", foreSwatch_ = ColourSwatch("foreground"));
    place(1, 0, "Back", backSwatch_ = ColourSwatch("background"));
    for (int row = 0; const MapType type : kValueMaps) {
        place(row++, 2, MapInfo(type).name, mapSwatches_[type] = MapSwatch(type));
    }
    grid->setColumnStretch(2, 1);
    return Row({head_, {grid, 1}});
}

Swatch* CInfoWindow::ColourSwatch(const QString& name) {
    auto* swatch = new Swatch(kSwatchSize);
    SetPrompt(*swatch, "The " + name + " colour; click for the Colour Picker");
    // Posts the command instead of opening the picker here, so this window needs to know nothing
    // of that class.
    connect(swatch, &Swatch::clicked, this, [this] { View().Commands().Post(ID_COLOUR_PICKER); });
    return swatch;
}

Swatch* CInfoWindow::MapSwatch(MapType type) {
    auto* swatch = new Swatch(kSwatchSize);
    SetPrompt(*swatch, QString("The value painted into the %1 map; click to change it").arg(MapInfo(type).name));
    connect(swatch, &Swatch::clicked, this, [this, type] { SetMapValue(type); });
    return swatch;
}

void CInfoWindow::SetMapValue(MapType type) {
    CMapLevelPopup popup(MapInfo(type).name, g_PaintState.LimitedMapValue(type));
    // If the popup is given up, the state stays as it was and no signal goes out.
    if (!popup.Run()) return;
    g_PaintState.MapValue(type) = popup.Level();
    // This window's own swatch is also redrawn through this signal.
    emit View().ColoursChanged();
}

void CInfoWindow::RefreshInfoTree(InfoTreeKind kind) {
    // A reference to the stored pointer, so that the new root below replaces the deleted one in
    // roots_.
    QTreeWidgetItem*& root = roots_[kind];
    QSet<QStringList> open;
    if (root) {
        // Must run before the delete. As paths leave out the root's text, which is the paint's or
        // brush's name, an open "Map Types" stays open when another paint is chosen.
        ForEachParent(*root, {}, [&](const QTreeWidgetItem& item, const QStringList& path) {
            if (item.isExpanded()) open << path;
        });
        // Deleting an item also takes it out of the tree and deletes its children.
        delete root;
    }

    std::map<QString, QIcon> icons;
    root = CreateItems(DescribeBranch(kind), icons);
    tree_->addTopLevelItem(root);
    // Sorts the whole tree, so the top branches are in alphabetical order too, whichever was
    // rebuilt last.
    tree_->sortItems(0, Qt::AscendingOrder);
    // Has to wait until the root is in the tree, since setExpanded does nothing for an item
    // without one.
    ForEachParent(*root, {}, [&](QTreeWidgetItem& item, const QStringList& path) {
        if (open.contains(path)) item.setExpanded(true);
    });

    if (kind == InfoTreeKind::Brush) head_->SetImage(BrushHeadImage(g_PaintState.currentBrush().BrushHead));
}

void CInfoWindow::setVisible(bool visible) {
    // show() and hide() both come through here, so the flag in the scene follows the window
    // however it is opened or closed.
    g_Scene.infoWindowShown = visible;
    FloatingWindow::setVisible(visible);
}

void CInfoWindow::RedrawSwatches() {
    foreSwatch_->SetColour(g_PaintState.foreground);
    backSwatch_->SetColour(g_PaintState.background);
    for (const MapType type : kValueMaps) mapSwatches_[type]->SetGrey(g_PaintState.LimitedMapValue(type));
}

void CInfoWindow::RefreshAll() {
    RedrawSwatches();
    // Relies on the kinds being numbered from 0 without gaps and on kInfoTreeKindCount matching
    // them; a kind beyond the count would never be filled.
    for (int kind = 0; kind < kInfoTreeKindCount; ++kind) RefreshInfoTree(static_cast<InfoTreeKind>(kind));
}
