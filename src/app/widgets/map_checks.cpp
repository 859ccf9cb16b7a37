/*
 * Lays out one check box for each map and passes their states in and out as MapFlags.
 */
#include "app/widgets/map_checks.h"

#include <QCheckBox>
#include <QGridLayout>

#include "app/widgets/layouts.h"

MapChecks::MapChecks(const MapOrder& order) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setVerticalSpacing(0);
    for (int place = 0; place < kMapTypeCount; ++place) {
        auto* box = new QCheckBox(MapInfo(order[place]).name);
        SetPrompt(*box, QString("Includes the %1 map").arg(box->text()));
        // The fifth box, at place 4, comes to row 2, column 0, and spans both columns.
        const int columns = place == kMapTypeCount - 1 ? 2 : 1;
        grid->addWidget(box, place / 2, place % 2, 1, columns);
        // setChecked emits toggled but not clicked, so SetFlags stays silent.
        connect(box, &QCheckBox::clicked, this, &MapChecks::Changed);
        // Kept by map, not by place. `order` must name each map once, or Flags would find no box
        // for one.
        boxes_[order[place]] = box;
    }
}

MapFlags MapChecks::Flags() const {
    MapFlags flags;
    for (const MapType type : kMapTypes) flags[type] = boxes_[type]->isChecked();
    return flags;
}

void MapChecks::SetFlags(const MapFlags& flags) {
    for (const MapType type : kMapTypes) boxes_[type]->setChecked(flags[type]);
}
