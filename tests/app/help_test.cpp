/*
 * Drives the help features of the program through its real window and checks what the user would
 * see: tips, about box, guide, splash and What's This mode. The tests run commands by id or send
 * keys, and a handler handed to OnNextDialog before the command works the dialog that the command
 * opens. The place in the tips file lives in the preferences file, which links one reading of the
 * tips to the next.
 */
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTextBrowser>
#include <QWhatsThis>

#include "app/app_test.h"
#include "app/help/splash_window.h"
#include "app/help/tip_dialog.h"
#include "library/preferences_file.h"

using testing::Contains;
using testing::IsSupersetOf;

namespace {

class Help : public AppTest {
protected:
    // A tip position kept from an earlier run would change which tip comes first, so each test
    // starts without a preferences file.
    Help() { QFile::remove(PreferencesPath()); }
};

QStringList LabelsOf(const QWidget& window) {
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>()) texts << label->text();
    return texts;
}

void SetTipKey(const QString& key, const QString& value) {
    EXPECT_TRUE(UpdatePreferencesFile([&](Profile& profile) { profile.WriteString("Tip", key, value); }));
}

}  // namespace

TEST_F(Help, TipsGoOnFromRunToRunAndStartAgainAtTheEndOrWithANewFile) {
    // Only First, Second and Third are tips here: the comment, the empty line and the lines that
    // begin with a space or a tab are passed over. Third has no line end and must still be read.
    WriteFile("tips.txt", "; comment\r\n\r\nFirst\r\n indented\r\n\tindented\r\nSecond\r\nThird");
    EXPECT_EQ(TipsFile().NextTip(), "First");
    // The temporary TipsFile above has used up First, so the dialog opens at Second and its button
    // moves on to Third. That was the last tip, hence First again afterwards.
    OnNextDialog([](QDialog& dialog) {
        EXPECT_THAT(LabelsOf(dialog), Contains("Second"));
        Click(dialog, "Next Tip");
        EXPECT_THAT(LabelsOf(dialog), Contains("Third"));
    });
    RunCommand(ID_TIP_OF_THE_DAY);
    EXPECT_EQ(TipsFile().NextTip(), "First");

    // First was read just before, so going on would give Second. A time stamp that doesn't match
    // the file sends the reading back to the start.
    SetTipKey("TimeStamp", "long ago");
    EXPECT_EQ(TipsFile().NextTip(), "First");
    // A position that can't be used is reported once, and the first tip is still returned.
    SetTipKey("FilePos", "-1");
    EXPECT_EQ(TipsFile().NextTip(), "First");
    EXPECT_THAT(user.messages, testing::ElementsAre("Trouble reading the tips file"));
}

TEST_F(Help, AMissingOrTiplessFileDoesNoHarm) {
    OnNextDialog([](QDialog& dialog) {
        EXPECT_TRUE(LabelsOf(dialog).join("").startsWith("I can't find the tips file"));
        EXPECT_FALSE(FindButton(dialog, "Next Tip").isEnabled());
    });
    RunCommand(ID_TIP_OF_THE_DAY);

    // The name is in capitals here and in small letters in the first test, and both are found.
    // With no tip in the file the search has to end with an empty string.
    WriteFile("TIPS.TXT", "; nothing but this\n\n");
    TipsFile tips;
    EXPECT_TRUE(tips.IsOpen());
    EXPECT_EQ(tips.NextTip(), "");
}

TEST_F(Help, TheAboutBoxCountsTheSceneAndHidesTheTeamBehindItsIcon) {
    QSize teamWindow;
    OnNextDialog([&](QDialog& about) {
        // No scene is loaded. IsSupersetOf matches each expected text with a label of its own, so
        // three separate labels must read 0.
        EXPECT_THAT(LabelsOf(about), IsSupersetOf({"-1", "0", "0", "0"}));
        const auto doubleClick = [&about](Qt::MouseButtons held) {
            const QPointF onIcon(30, 30);
            QMouseEvent event(QEvent::MouseButtonDblClick, onIcon, about.mapToGlobal(onIcon), Qt::LeftButton,
                              Qt::LeftButton | held, Qt::ControlModifier | Qt::ShiftModifier);
            QApplication::sendEvent(&about, &event);
        };
        // The handler is set before both double clicks. The first lacks the right button and must
        // open nothing, so teamWindow keeps the invalid size of a new QSize until the second.
        OnNextDialog([&](QDialog& team) { teamWindow = team.size(); });
        doubleClick({});
        EXPECT_FALSE(teamWindow.isValid());
        doubleClick(Qt::RightButton);
    });
    RunCommand(ID_APP_ABOUT);
    EXPECT_EQ(teamWindow, QImage(":/pictures/team.jpg").size());
}

TEST_F(Help, F1OpensTheGuideOnce) {
    QTest::keyClick(&view, Qt::Key_F1);
    RunCommand(ID_HELP_TOPICS);
    const QList<QTextBrowser*> guides = frame.findChildren<QTextBrowser*>();
    ASSERT_EQ(guides.size(), 1);
    EXPECT_TRUE(guides[0]->toPlainText().startsWith("Velmaris user guide"));
}

TEST_F(Help, AKeyDismissesTheSplashAndStillDoesItsWork) {
    CSplashWnd splash;
    splash.ShowSplashScreen();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame, kPatienceMs));
    // Without this check a splash that had closed by its own timer would look as if the key had
    // dismissed it.
    ASSERT_TRUE(splash.isVisible()) << "the splash's time ran out before the key";
    QTest::keyClick(&view, Qt::Key_B);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_TRUE(view.Panel().IsPageShown(PageId::BrushPaint));
}

TEST_F(Help, ADialogOpenedWhileAskingWhatsThisLeavesNoWaitCursorBehind) {
    RunCommand(ID_CONTEXT_HELP);
    // What's This mode sets an override cursor. Leaving the mode from inside the dialog must not
    // bring an older cursor back when the dialog ends.
    OnNextDialog([](QDialog&) { QWhatsThis::leaveWhatsThisMode(); });
    RunCommand(ID_APP_ABOUT);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
