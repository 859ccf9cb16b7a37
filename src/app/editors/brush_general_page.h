// The brush editor's General page: name, notes, and how dabs follow each other.
#pragma once

#include <QWidget>

#include "library/brush_record.h"

class NotesEdit;
class NumberSlider;
class QLineEdit;
class RadioGroup;

class CApp_Settings1 : public QWidget {
public:
    explicit CApp_Settings1(const BrushRecord& brush);

    void ApplyTo(BrushRecord& brush) const;

private:
    QLineEdit* name_;
    NotesEdit* notes_;
    NumberSlider* dabs_;
    RadioGroup* spacing_;
    NumberSlider* xSpacing_;
    NumberSlider* ySpacing_;
};
