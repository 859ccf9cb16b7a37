/*
 * Checks that the progress bar exists from the start, shows itself only at a report made after
 * some delay, and is destroyed with its Progress.
 */
#include <QPointer>
#include <QProgressBar>

#include "app/app_test.h"
#include "app/window_prompts.h"

using ProgressWindow = AppTest;

TEST_F(ProgressWindow, AppearsOnceTheWorkDragsOnAndGoesWithIt) {
    const WindowPrompts prompts;
    QPointer<QProgressBar> bar;
    {
        Progress progress("Working");
        bar = frame.findChild<QProgressBar*>();
        ASSERT_TRUE(bar);
        EXPECT_FALSE(bar->isVisible());

        QTest::qSleep(150);
        progress.SetPercent(40);
        EXPECT_TRUE(bar->isVisible());
        EXPECT_EQ(bar->value(), 40);
        EXPECT_EQ(bar->window()->windowTitle(), "Working");
    }
    // QPointer turns null when the bar is deleted.
    EXPECT_FALSE(bar);
}
