// The paint editor's controls for every type but the bitmap paint: maps, area of effect, dirt and special effects.
#pragma once

#include <QWidget>

#include "library/paint_record.h"

class MapChecks;
class NumberSlider;
class QFormLayout;
class QGroupBox;
class QSpinBox;
class RadioGroup;

class PaintOptions : public QWidget {
public:
    explicit PaintOptions(const PaintRecord& paint);

    // Shows the sliders that the type has, under its names for them.
    void ShowSpecialEffects(PaintType type);

    // A special value that the paint's type does not use stays as it is.
    void ApplyTo(PaintRecord& paint) const;

private:
    QGroupBox* MapsGroup(const PaintRecord& paint);
    QGroupBox* AreaGroup(const PaintRecord& paint);

    MapChecks* maps_;
    RadioGroup* washMode_;
    QSpinBox* level_;
    NumberSlider* dirt_;
    NumberSlider* specialA_;
    NumberSlider* specialB_;
    QFormLayout* specialRows_;
    QGroupBox* specialEffects_;
};
