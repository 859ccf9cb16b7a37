/*
 * Lists the scene's objects by name and edits their hidden and frozen flags directly in g_Scene.
 * Each row carries its object's index, through which the buttons and double-clicks reach the
 * record, and its icon shows both flags. Refill rebuilds the rows from the scene; a flag change
 * only swaps the icons of the selected rows, so the selection survives.
 */
#include "app/pages/objects_page.h"

#include <array>

#include <QListWidget>

#include "app/artwork.h"
#include "app/views/main_view.h"
#include "app/widgets/layouts.h"
#include "app/widgets/mark_icon.h"
#include "app/widgets/name_order.h"
#include "scene/scene.h"

namespace {

constexpr QSize kStateIconSize(34, 17);
// The two marks sit side by side in the 34-pixel icon, covering columns 1 to 15 and 18 to 32.
constexpr QRect kVisibleMark(1, 1, 15, 15);
constexpr QRect kPickableMark(18, 1, 15, 15);

// One for each of the four states, shared by all rows: a scene can have thousands.
class StateIcons {
public:
    // Builds an icon the first time its state is met and reuses it afterwards; a hidden object
    // that is not frozen uses icons_[0][1]. The reference is valid only while this StateIcons
    // lives, but a list item keeps its own QIcon.
    const QIcon& For(const ObjectRecord& object) {
        const bool visible = !(object.flags & ObjectFlags::Hidden);
        const bool pickable = !(object.flags & ObjectFlags::Frozen);
        QIcon& icon = icons_[visible][pickable];
        if (icon.isNull()) {
            icon = MarkIcon(kStateIconSize, {{visible ? Icon("visible") : QIcon(), kVisibleMark},
                                             {pickable ? Icon("pickable") : QIcon(), kPickableMark}});
        }
        return icon;
    }

private:
    std::array<std::array<QIcon, 2>, 2> icons_;
};

// Rows are sorted by name, so a row's number does not identify its object; the stored index does.
// It holds only as long as the scene's object order stays the same.
ObjectRecord& ObjectOf(const QListWidgetItem& row) {
    return g_Scene.objects[row.data(Qt::UserRole).toInt()];
}

}  // namespace

CObjectsPanel::CObjectsPanel(CVelmarisView& view) : Page(view), list_(new QListWidget) {
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setIconSize(kStateIconSize);
    // Lets Qt measure one row instead of all of them, which matters in long lists.
    list_->setUniformItemSizes(true);
    list_->setStatusTip("Double-click an object to hide or show it");

    const auto flagButton = [this](const char* text, const char* prompt, std::uint8_t flag, bool set) {
        return Button(text, prompt, [this, flag, set] { FlagSelection(flag, set); });
    };
    SetContents(Column({
        {list_, 1},
        Row({flagButton("Hide", "Hides the selected objects", ObjectFlags::Hidden, true),
             flagButton("Show", "Shows the selected objects", ObjectFlags::Hidden, false)}),
        Row({flagButton("Freeze", "Protects the selected objects from painting", ObjectFlags::Frozen, true),
             flagButton("UnFreeze", "Lets the selected objects be painted again", ObjectFlags::Frozen, false)}),
    }));

    connect(list_, &QListWidget::itemDoubleClicked, this, &CObjectsPanel::ToggleHidden);
    // The rows' indexes mean nothing once the scene has gone.
    connect(&view, &CVelmarisView::SceneClosing, list_, &QListWidget::clear);
}

void CObjectsPanel::Refill() {
    list_->clear();
    StateIcons icons;
    for (const int index : IndicesByName(g_Scene.objects, &ObjectRecord::name)) {
        const ObjectRecord& object = g_Scene.objects[index];
        auto* row = new QListWidgetItem(icons.For(object), object.name);
        row->setData(Qt::UserRole, index);
        list_->addItem(row);
    }
}

void CObjectsPanel::FlagSelection(std::uint8_t flag, bool set) {
    const QList<QListWidgetItem*> rows = list_->selectedItems();
    StateIcons icons;
    for (QListWidgetItem* row : rows) {
        ObjectRecord& object = ObjectOf(*row);
        // The arithmetic is done in int, hence the cast back to a byte; the other flags keep their
        // values.
        object.flags = static_cast<std::uint8_t>(set ? object.flags | flag : object.flags & ~flag);
        row->setIcon(icons.For(object));
    }
    // Freezing changes only the row's icon, so the scene is redrawn for the hidden flag alone.
    if (flag == ObjectFlags::Hidden && !rows.isEmpty()) View().RedrawViewSoon();
}

void CObjectsPanel::ToggleHidden() {
    const QList<QListWidgetItem*> rows = list_->selectedItems();
    // Works from the selection, not the clicked item, so a double-click with Ctrl that leaves no
    // row or several rows selected toggles nothing.
    if (rows.size() == 1) FlagSelection(ObjectFlags::Hidden, !(ObjectOf(*rows[0]).flags & ObjectFlags::Hidden));
}
