// Asks for the name of a new bookmark or layer.
#pragma once

#include "app/dialogs/dialog.h"

class QLineEdit;

class CBookmarkNameDialog : public Dialog {
public:
    explicit CBookmarkNameDialog(const QString& caption = "New Bookmark:", const QString& proposal = {});

    QString Name() const;

private:
    QLineEdit* name_;
};
