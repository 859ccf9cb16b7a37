// The fill tool's page: how far a fill spreads, by which map, and with which paint.
#pragma once

#include "app/pages/page.h"
#include "app/widgets/library_chooser.h"

class QCheckBox;
class RadioGroup;
class TextSpinBox;

class CFillPage : public Page {
public:
    explicit CFillPage(CVelmarisView& view);

    void Refill() override;

private:
    QLayout* ArrangeReferences() const;
    void StepTolerance(int steps);

    RadioGroup* style_;
    TextSpinBox* tolerance_;
    PaintChooser* paints_;
    RadioGroup* reference_;
    QCheckBox* sampleMerged_;
};
