#include <map>
#include <set>

#include <QAction>
#include <QApplication>

#include "app/busy.h"
#include "app/floating/colour_picker.h"
#include "app/pages/page_test.h"
#include "app/views/bitmap_view_ids.h"
#include "app/views/bitmap_view_window.h"

using Commands = AppTest;

TEST_F(Commands, KeysAreIgnoredWhileTheProgramIsBusyOrTheCommandDisabled) {
    int runs = 0;
    bool enabled = true;
    frame.Commands().Add(
        {{.id = 1, .keys = {"Ctrl+9"}, .handler = [&] { ++runs; }, .enabled = [&] { return enabled; }}});
    const auto press = [&] { QTest::keyClick(&frame, Qt::Key_9, Qt::ControlModifier); };

    press();
    EXPECT_EQ(runs, 1);
    {
        const BusyScope busy;
        press();
    }
    enabled = false;
    press();
    EXPECT_EQ(runs, 1);
}

TEST(CommandsDeathTest, AnIdTakenTwiceStopsTheProgramAndIsNamed) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QWidget window;
    CommandTable table(window);
    table.Add({{.id = 7, .keys = {"Ctrl+7"}}});
    EXPECT_DEATH(table.Add({{.id = 8}, {.id = 7, .keys = {"Ctrl+9"}}}), "Command id 7 is taken twice");
}

using WindowCommands = PageTest;

// Building a table stops the program at a taken id. Within a window, a key that two actions share runs neither.
TEST_F(WindowCommands, EveryWindowBuildsItsTableAndNoTwoOfItsActionsShareAKey) {
    RunCommand(ID_COLOUR_PICKER);
    for (const QWidget* window : std::initializer_list<const QWidget*>{
             &frame, &BitmapViewWindow::Open({1, MapType::Colour, 1}, view), &GetFloatingWindow<CColourPicker>(view)}) {
        SCOPED_TRACE(window->metaObject()->className());
        std::set<QKeySequence> keys;
        for (const QAction* action : window->actions()) {
            for (const QKeySequence& key : action->shortcuts()) {
                EXPECT_TRUE(keys.insert(key).second) << key.toString().toStdString();
            }
        }
    }
}

// The 2D view's window takes some of the main window's commands, so a number must not mean two commands. The numbers
// are read where they are taken: from the actions of the tables of the main window, the 2D view's window and the colour
// picker, the windows that have one.
TEST_F(WindowCommands, NoNumberNamesTwoCommands) {
    RunCommand(ID_COLOUR_PICKER);
    BitmapViewWindow::Open({1, MapType::Colour, 1}, view);
    std::set<const QAction*> actions;
    for (const QWidget* widget : QApplication::allWidgets()) {
        for (const QAction* action : widget->actions()) {
            if (action->data().isValid()) actions.insert(action);
        }
    }
    std::map<int, QString> names;
    std::set<const QObject*> tables;
    for (const QAction* action : actions) {
        tables.insert(action->parent());
        const QString name = action->text().section(u'\t', 0, 0).remove(u'&');
        const auto [named, isNew] = names.emplace(action->data().toInt(), name);
        // A command without a text could be any other.
        EXPECT_TRUE(isNew || (named->second == name && !name.isEmpty()))
            << action->data().toInt() << ": " << named->second.toStdString() << " and " << name.toStdString();
    }
    EXPECT_EQ(tables.size(), 3U);
    EXPECT_TRUE(names.contains(ID_RELOAD) && names.contains(ID_BITMAP_FLIP_HORIZONTAL));
}
