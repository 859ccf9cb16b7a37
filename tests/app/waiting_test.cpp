#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "app/app_test.h"
#include "app/window_prompts.h"

using Waiting = AppTest;

// A short wait for another program says nothing; the windows go on being drawn under the wait cursor.
TEST_F(Waiting, ForAnotherProgramThatSoonEndsKeepsTheWindowsDrawnAndSaysNothing) {
    const WindowPrompts prompts;
    bool otherProgramDone = false;
    bool waitCursor = false;
    // Stands for a repaint that comes while the other program holds on.
    QTimer::singleShot(0, &frame, [&] {
        waitCursor = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        otherProgramDone = true;
    });
    bool boxShown = false;
    OnNextDialog([&](QDialog&) { boxShown = true; });
    EXPECT_TRUE(AwaitOtherProgram("held", [&] { return otherProgramDone; }));
    EXPECT_TRUE(waitCursor);
    EXPECT_FALSE(boxShown);
    EXPECT_FALSE(QApplication::overrideCursor());
}

// A longer one says so in a box that has nothing but Cancel, with the ordinary cursor over it. The box goes by itself
// when the other program is done, and Escape cancels the wait.
TEST_F(Waiting, ForAnotherProgramThatHoldsOnIsSaidAndEndsWithItOrWithEscape) {
    const WindowPrompts prompts;
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "ended");
        bool otherProgramDone = false;
        QString text;
        QString title;
        QStringList buttons;
        bool ordinaryCursor = false;
        bool wentByItself = false;
        OnNextDialog([&](QDialog& dialog) {
            auto& box = dynamic_cast<QMessageBox&>(dialog);
            text = box.text();
            title = box.windowTitle();
            for (const QAbstractButton* button : box.buttons()) buttons << button->text().remove(u'&');
            ordinaryCursor = !QApplication::overrideCursor();
            if (cancel) {
                QTest::keyClick(&box, Qt::Key_Escape);
            } else {
                otherProgramDone = true;
                wentByItself = Eventually([&] { return !box.isVisible(); });
            }
        });
        EXPECT_EQ(AwaitOtherProgram("Another program holds it.", [&] { return otherProgramDone; }), !cancel);
        EXPECT_EQ(text, "Another program holds it.");
        EXPECT_EQ(title, "Waiting for Another Program");
        EXPECT_EQ(buttons, QStringList{"Cancel"});
        EXPECT_TRUE(ordinaryCursor);
        EXPECT_EQ(wentByItself, !cancel);
        EXPECT_FALSE(QApplication::overrideCursor());
    }
}
