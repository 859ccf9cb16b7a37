#include "app/widgets/text_spin_box.h"

#include <QLineEdit>

TextSpinBox::TextSpinBox() {
    connect(lineEdit(), &QLineEdit::textEdited, this, &TextSpinBox::Edited);
}

void TextSpinBox::SetText(const QString& text) {
    lineEdit()->setText(text);
}

QSize TextSpinBox::minimumSizeHint() const {
    // Knowing of no values, the base class leaves room for none.
    return QAbstractSpinBox::minimumSizeHint() + QSize(fontMetrics().horizontalAdvance("00.00"), 0);
}
