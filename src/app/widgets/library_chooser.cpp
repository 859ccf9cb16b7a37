/*
 * Provides the drop-down list and the Edit, Del and New buttons for a library of brushes or of
 * paints, from one set of templates. kListKind supplies what differs between the two. A choice in
 * the list goes through ChooseEntry, which selects the entry and then announces it on the view;
 * the buttons act through the view's command table or its LibrariesChanged signal.
 */
#include "app/widgets/library_chooser.h"

#include <utility>

#include <QAction>

#include "app/command_ids.h"
#include "app/command_table.h"
#include "app/views/main_view.h"
#include "app/widgets/layouts.h"
#include "app/widgets/library_icons.h"
#include "app/widgets/name_order.h"
#include "paint/library_selection.h"

namespace {

struct ListKind {
    CommandId editCommand;
    void (*announceChoice)(CVelmarisView& view);
    QSize iconSize;
};

// This general form holds the brush's values, so a further record type would take them silently
// unless given its own specialization.
template <class Record>
constexpr ListKind kListKind = {ID_EDIT_BRUSH, [](CVelmarisView& view) { emit view.BrushChosen(); }, kBrushIconSize};
template <>
constexpr ListKind kListKind<PaintRecord> = {ID_EDIT_PAINT, [](CVelmarisView& view) { emit view.PaintChosen(); },
                                             kPaintIconSize};

constexpr int kCaptionGap = 2;

void EnableWith(const QAction* command, QWidget& button) {
    // The signal reports only later changes, so the present state is copied first.
    button.setEnabled(command->isEnabled());
    QObject::connect(command, &QAction::enabledChanged, &button, &QWidget::setEnabled);
}

}  // namespace

template <class Record>
void ChooseEntry(CVelmarisView& view, int index) {
    // Selecting comes before announcing, so that listeners find the new entry already current.
    SelectEntry<Record>(index);
    kListKind<Record>.announceChoice(view);
}

template <class Record>
LibraryList<Record>::LibraryList(CVelmarisView& view, std::function<bool(const Record&)> filter)
    : view_(view), filter_(std::move(filter)) {
    setIconSize(kListKind<Record>.iconSize);
    // A long name must not widen the control panel.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    SetPrompt(*this, QString("Chooses the current %1").arg(QString(kLibraryWords<Record>.singular).toLower()));
    connect(this, &QComboBox::activated, this, &LibraryList::ChooseRow);
}

template <class Record>
void LibraryList<Record>::Refill() {
    const LibraryTable<Record>& table = CurrentLibrary<Record>();
    // Choosing comes before the icons are made, as it can change a paint's maps.
    ChooseEntry<Record>(view_, table.current);
    clear();
    for (const int index : IndicesByName(table.entries, &Record::Name)) {
        // Rows are in name order, so each carries its table index as data: row 0 may well stand
        // for entry 5.
        if (!filter_ || filter_(table[index])) addItem(LibraryIcon(table[index]), table[index].Name, index);
    }
    // If the filter has left out the current entry, findData gives -1 and the box shows no choice.
    // Setting the row here does not call ChooseRow, since activated comes only from the user.
    setCurrentIndex(findData(table.current));
}

template <class Record>
void LibraryList<Record>::ChooseRow(int row) {
    setCurrentIndex(row);
    ChooseEntry<Record>(view_, itemData(row).toInt());
    // A paint gives up a map whose image does not load.
    setItemIcon(row, LibraryIcon(CurrentLibrary<Record>().Current()));
}

template <class Record>
LibraryChooser<Record>::LibraryChooser(CVelmarisView& view) : list_(new LibraryList<Record>(view)) {
    constexpr CommandId kEdit = kListKind<Record>.editCommand;
    const char* caption = kLibraryWords<Record>.singular;
    const QString word = QString(caption).toLower();

    auto* edit = SmallButton("Edit", "Edits the current " + word, [&view] { view.Commands().Send(kEdit); });
    auto* remove = SmallButton("Del", "Deletes the current " + word, [&view] {
        if (DeleteCurrentEntry<Record>()) emit view.LibrariesChanged();
    });
    auto* create = SmallButton("New", "Creates a new " + word, [&view] {
        // The editor opens only if an entry was really made; otherwise it would edit the one that
        // was current before.
        if (NewEntry<Record>()) view.Commands().Send(kEdit);
    });
    EnableWith(view.Commands().Action(kEdit), *edit);
    // New ends by sending the edit command, so it is offered only while that command is enabled.
    EnableWith(view.Commands().Action(kEdit), *create);

    setLayout(Column({Row({caption, kStretch, edit, remove, create}), list_}));
    layout()->setContentsMargins({});
    layout()->setSpacing(kCaptionGap);
}

// The template bodies are in this source file, so other files can link only to the instances
// listed here; a new record type needs its own three lines.
template void ChooseEntry<BrushRecord>(CVelmarisView&, int);
template void ChooseEntry<PaintRecord>(CVelmarisView&, int);
template class LibraryList<BrushRecord>;
template class LibraryList<PaintRecord>;
template class LibraryChooser<BrushRecord>;
template class LibraryChooser<PaintRecord>;
