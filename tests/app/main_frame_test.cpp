/*
 * Checks what the main window promises across all its commands, menus and buttons, and how keys
 * are shared between its controls and the view. The first tests walk through everything there is
 * and so also catch a new command or button that lacks its texts or takes a key already in use.
 * The others act through the window and compare the state of the action, the status bar or the
 * scene. The last test needs no window and covers the parsing of the command line.
 */
#include <set>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>

#include "app/app_test.h"
#include "app/command_line.h"
#include "app/widgets/status_bar.h"
#include "platform/files.h"
#include "support/project_files.h"

using MainFrame = AppTest;

TEST_F(MainFrame, EveryCommandHasARowAndNoTwoShareAKey) {
    // The ids are read from the source of the header, so a command added there is tested without a
    // change here. The pattern needs each entry in the form "ID_NAME = number".
    const QString ids = *ReadWholeFile(SourcePath("src/app/command_ids.h"));
    std::set<QKeySequence> keys;
    for (const QRegularExpressionMatch& id : QRegularExpression(R"((ID_\w+) = (\d+))").globalMatch(ids)) {
        const QAction* action = nullptr;
        ASSERT_NO_THROW(action = frame.Commands().Action(id.captured(2).toInt())) << id.captured(1).toStdString();
        for (const QKeySequence& key : action->shortcuts()) {
            EXPECT_NE(key[0].key(), Qt::Key_unknown) << id.captured(1).toStdString();
            // The insertion fails if the key is already in the set, which means that another
            // command has it.
            EXPECT_TRUE(keys.insert(key).second) << key.toString().toStdString();
        }
    }
    // If the pattern stopped matching, the loop would check nothing and pass. A key known to be in
    // use shows that it ran.
    EXPECT_TRUE(keys.contains(QKeySequence(Qt::Key_B)));
}

TEST_F(MainFrame, EveryMenuItemAndButtonHasItsPrompt) {
    for (const QMenu* menu : frame.menuBar()->findChildren<QMenu*>()) {
        for (const QAction* item : menu->actions()) {
            if (item->isSeparator() || item->menu()) continue;
            EXPECT_NE(item->text(), "") << menu->title().toStdString();
            EXPECT_NE(item->statusTip(), "") << item->text().toStdString();
        }
    }

    int buttons = 0;
    for (const QToolButton* button : frame.findChildren<QToolButton*>()) {
        if (!button->isVisible()) continue;
        ++buttons;
        SCOPED_TRACE(button->text().toStdString());
        EXPECT_FALSE(button->icon().pixmap(16).isNull());
        EXPECT_NE(button->statusTip(), "");
        EXPECT_NE(button->whatsThis(), "");
    }
    // The exact number, 37, fails the test when a button is missing, hidden or added, and also
    // keeps the loop from passing with nothing to check.
    EXPECT_EQ(buttons, 12 + 9 + 16);
}

TEST_F(MainFrame, APromptCoversTheStatusTextOnlyWhileItsCommandIsPointedAt) {
    view.SetStatusText("Working");
    frame.Commands().Action(ID_PRINT)->showStatusText(&view);
    EXPECT_EQ(frame.Status().ShownText(), "Prints the Main View");
    // Qt sends an empty status tip when the pointer leaves an item. The text set before must then
    // show again.
    QStatusTipEvent leave("");
    QCoreApplication::sendEvent(&view, &leave);
    EXPECT_EQ(frame.Status().ShownText(), "Working");
}

TEST_F(MainFrame, TheMarkOfABarFollowsItHoweverItIsClosed) {
    // The panel is closed directly and not by its command, so the mark is right only if
    // UpdateStates asks the panel itself.
    frame.Panel().close();
    frame.Commands().UpdateStates();
    EXPECT_FALSE(frame.Commands().Action(ID_CONTROL_PANEL)->isChecked());
    RunCommand(ID_CONTROL_PANEL);
    EXPECT_TRUE(frame.Panel().isVisible());
    EXPECT_TRUE(frame.Commands().Action(ID_CONTROL_PANEL)->isChecked());
}

TEST_F(MainFrame, ControlsKeepTheKeysThatTheyUseUntilTheViewIsClicked) {
    LoadSquareScene(8, 8);
    const auto pressKeys = [] {
        // Both values are reset so that each round shows only what its own two keys did.
        g_Scene.rotX = 0;
        g_Scene.navigationMode = NavigationMode::None;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R);
    };
    for (QWidget* control : QWidgetList{new QLineEdit, new QSpinBox, new QComboBox, new QListWidget, new QSlider}) {
        SCOPED_TRACE(control->metaObject()->className());
        control->setParent(&frame.Panel());
        control->show();
        control->setFocus();
        pressKeys();
        EXPECT_EQ(g_Scene.rotX, 0);
        // A slider uses the arrow keys but not letters, so R passes on to the command. The other
        // controls keep both keys.
        EXPECT_EQ(g_Scene.navigationMode == NavigationMode::Rotate, control->inherits("QSlider"));
    }

    // The click goes to the window, not straight to the view, so Qt finds the widget under the
    // point as it does for a real mouse.
    QTest::mouseClick(frame.windowHandle(), Qt::LeftButton, {}, view.geometry().center());
    pressKeys();
    EXPECT_EQ(g_Scene.rotX, 10);
    EXPECT_EQ(g_Scene.navigationMode, NavigationMode::Rotate);
}

TEST(CommandLine, SwitchesAreNotFilesAndTheOtherWordsAreOnePath) {
    struct Case {
        QStringList arguments;
        bool showSplash;
        QString file;
    };
    // A switch is known by the whole word, in capitals or not, so "/my" and "/automation/arm.lwo"
    // are parts of paths despite their slash. The words that remain are joined by spaces: "/my"
    // and "big vase.3ds" become "/my big vase.3ds".
    const Case cases[] = {
        {{}, true, ""},
        {{"/Automation"}, false, ""},
        {{"/my", "--EMBEDDING", "big vase.3ds"}, false, "/my big vase.3ds"},
        {{"/automation/arm.lwo"}, true, "/automation/arm.lwo"},
    };
    for (const auto& [arguments, showSplash, file] : cases) {
        const CommandLine line = ParseCommandLine(arguments);
        EXPECT_EQ(line.showSplash, showSplash) << file.toStdString();
        EXPECT_EQ(line.file, file);
    }
}
