// The selection tool's page: which maps the floater carries, and how it is scaled, turned and flipped.
#pragma once

#include "app/pages/page.h"

class MapChecks;
class QCheckBox;
class QPushButton;
class TextSpinBox;

class CFloaterPage : public Page {
public:
    explicit CFloaterPage(CVelmarisView& view);

    void Refill() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLayout* ArrangeTransform() const;
    void ConnectAngle();
    void ConnectScale(TextSpinBox* box, int& scale);
    // Shows the floater with its new transform, and the values in every box but the one that is being typed in.
    void ApplyTransform(const TextSpinBox* typedIn = nullptr);
    void ShowTransform(const TextSpinBox* typedIn = nullptr);

    MapChecks* maps_;
    TextSpinBox* scaleX_;
    QCheckBox* separateScaleY_;
    TextSpinBox* scaleY_;
    TextSpinBox* angle_;
    QPushButton* drop_;
};
