// The text tool's page: turns a line of text in a chosen font into a floater, for the selection tool to place.
#pragma once

#include <QFont>

#include "app/pages/page.h"
#include "app/widgets/library_chooser.h"

class QLabel;
class QLineEdit;

class CTextPanel : public Page {
public:
    explicit CTextPanel(CVelmarisView& view);

    void Refill() override { paints_->Refill(); }

private:
    void ChooseFont();
    void DescribeFont();
    void Create();

    QFont textFont_;
    QLabel* description_;
    QLineEdit* text_;
    PaintChooser* paints_;
};
