#include "app/dialogs/name_dialog.h"

#include <QLineEdit>

#include "app/widgets/layouts.h"

CBookmarkNameDialog::CBookmarkNameDialog(const QString& caption, const QString& proposal)
    : Dialog(caption), name_(new QLineEdit(proposal)) {
    constexpr int kWidthInCharacters = 30;
    name_->setMinimumWidth(fontMetrics().averageCharWidth() * kWidthInCharacters);
    name_->selectAll();
    SetBody(Row({"Name: ", name_}));
}

QString CBookmarkNameDialog::Name() const {
    return name_->text();
}
