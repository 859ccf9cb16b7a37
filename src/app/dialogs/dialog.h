// What the program's modal dialogs have in common.
#pragma once

#include <QDialog>

class QDialogButtonBox;

// The window that a dialog opened now belongs to; null before the frame exists.
QWidget* DialogParent();

// Runs the dialog with the ordinary cursor, also in the middle of an operation that shows the wait cursor.
int RunModal(QDialog& dialog);

class Dialog : public QDialog {
public:
    explicit Dialog(const QString& title);

    // True after OK.
    bool Run() { return RunModal(*this) == Accepted; }

protected:
    // Lays the dialog out as `body` above OK and Cancel, which call accept() and reject().
    QDialogButtonBox* SetBody(QLayout* body);
    // For a dialog that only shows something: the button closes it.
    void SetBodyWithOneButton(QLayout* body, const QString& buttonText);
    // Keeps the dialog at the size that its layout asks for.
    void FixSize();
};
