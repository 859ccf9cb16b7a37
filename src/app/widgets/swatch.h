// A patch of one colour, which can be clicked. A checkable one has room round it for the ring that marks it as chosen.
#pragma once

#include <QAbstractButton>

#include "library/paint_colour.h"

class Swatch : public QAbstractButton {
public:
    // Layouts may widen it.
    explicit Swatch(QSize size);

    // The strength is not shown.
    void SetColour(PaintColour colour);
    void SetGrey(int level) { SetColour(MakeGrey(level)); }

    QSize sizeHint() const override { return minimumSize(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PaintColour colour_ = 0;
};
