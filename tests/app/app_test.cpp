/*
 * Drives the main window as a user would: it triggers commands through their actions, works modal
 * dialogs from a timer, and finds buttons by their text. Commands and clicks let pending events
 * run before they return, so a test can check the result at once.
 */
#include "app/app_test.h"

#include <stdexcept>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTimer>

AppTest::AppTest() {
    frame.show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&frame, kPatienceMs));
}

void AppTest::RunCommand(int id) {
    frame.Commands().UpdateStates();
    frame.Commands().Action(id)->trigger();
    QApplication::processEvents();
}

// Must be called before the dialog opens, because opening it blocks the caller; the timer then
// fires inside the dialog's own event loop.
void AppTest::OnNextDialog(std::function<void(QDialog&)> use) {
    auto* poll = new QTimer(&frame);
    const QWidget* openAlready = QApplication::activeModalWidget();
    QObject::connect(poll, &QTimer::timeout, poll, [=, use = std::move(use)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog == openAlready) return;
        // Stopped first, since `use` may run events itself and would otherwise be entered again.
        poll->stop();
        use(*dialog);
        if (dialog->isVisible()) dialog->reject();
    });
    poll->start(1);
}

QString SaveQuestion(const QString& documentTitle) {
    return "The document \"" + documentTitle +
           "\" has been modified.\nDo you want to save your changes or discard them?";
}

QAbstractButton& FindButton(const QWidget& window, const QString& text, int index) {
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        // The index counts down only on buttons that pass the other tests, as && stops early.
        if (button->isVisible() && button->text().remove(u'&') == text && index-- == 0) return *button;
    }
    throw std::runtime_error("no button " + text.toStdString());
}

void Click(const QWidget& window, const QString& text, int index) {
    QAbstractButton& button = FindButton(window, text, index);
    // The middle of a wide check box lies beyond its label, where clicks do not count.
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(8, button.height() / 2));
    QApplication::processEvents();
}
