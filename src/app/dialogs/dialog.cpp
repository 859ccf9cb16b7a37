#include "app/dialogs/dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPointer>
#include <QWhatsThis>

#include "app/main_frame.h"
#include "app/widgets/layouts.h"

QWidget* DialogParent() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    // For a moment after a dialog has closed, no window is active. The next one belongs where that one did.
    static QPointer<QMainWindow> frame;
    if (QWidget* active = QApplication::activeWindow(); active && active->isVisible()) {
        frame = qobject_cast<QMainWindow*>(active);
    }
    // Only frames that are still open are sure to outlive the dialog.
    return frame && frame->isVisible() ? frame.data() : g_MainFrame;
}

int RunModal(QDialog& dialog) {
    // That mode has a cursor of its own, which must not be taken for a wait.
    QWhatsThis::leaveWhatsThisMode();
    int waits = 0;
    for (; QApplication::overrideCursor(); ++waits) QApplication::restoreOverrideCursor();
    const int result = dialog.exec();
    for (; waits > 0; --waits) QApplication::setOverrideCursor(Qt::WaitCursor);
    return result;
}

Dialog::Dialog(const QString& title) : QDialog(DialogParent()) {
    setWindowTitle(title);
}

QDialogButtonBox* Dialog::SetBody(QLayout* body) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    SetPrompt(*buttons->button(QDialogButtonBox::Ok), "Accepts these settings");
    SetPrompt(*buttons->button(QDialogButtonBox::Cancel), "Closes this window and changes nothing");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setLayout(Column({body, buttons}));
    return buttons;
}

void Dialog::SetBodyWithOneButton(QLayout* body, const QString& buttonText) {
    QDialogButtonBox* buttons = SetBody(body);
    buttons->setStandardButtons(QDialogButtonBox::NoButton);
    buttons->addButton(buttonText, QDialogButtonBox::AcceptRole)->setFocus();
}

void Dialog::FixSize() {
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}
