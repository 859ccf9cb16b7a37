// A check box for each of the five maps.
#pragma once

#include <QWidget>

#include "scene/map_type.h"

class QCheckBox;

// How pages list the maps: the longest name last, where it has a row to itself.
inline constexpr MapOrder kPageMapOrder = {MapType::Colour, MapType::Bump, MapType::Opacity, MapType::Shininess,
                                           MapType::SelfIllum};

class MapChecks : public QWidget {
    Q_OBJECT

public:
    // The boxes fill two columns, row by row.
    explicit MapChecks(const MapOrder& order);

    MapFlags Flags() const;
    void SetFlags(const MapFlags& flags);
    QCheckBox& Box(MapType type) const { return *boxes_[type]; }

signals:
    // By the user, not by SetFlags.
    void Changed();

private:
    PerMap<QCheckBox*> boxes_;
};
