// A box with spin arrows that takes any text, for values whose owner decides what a typed text or a step means.
#pragma once

#include <QAbstractSpinBox>

class TextSpinBox : public QAbstractSpinBox {
    Q_OBJECT

public:
    TextSpinBox();

    void SetText(const QString& text);

    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override;
    void stepBy(int steps) override { emit Stepped(steps); }

signals:
    // By the user, not by SetText.
    void Edited(const QString& text);
    void Stepped(int steps);

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
};
