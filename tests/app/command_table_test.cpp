#include "app/app_test.h"
#include "app/busy.h"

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
