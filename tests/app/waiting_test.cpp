#include <chrono>
#include <future>

#include <QApplication>
#include <QTimer>

#include "app/app_test.h"
#include "app/window_prompts.h"

using namespace std::chrono_literals;

using Waiting = AppTest;

// The wait of another program is waited for away from the windows, which go on being drawn under the wait cursor.
TEST_F(Waiting, ForAnotherProgramKeepsTheWindowsDrawnUnderTheWaitCursor) {
    const WindowPrompts prompts;
    std::promise<void> otherProgram;
    bool waitCursor = false;
    // Stands for a repaint that comes while the other program holds on.
    QTimer::singleShot(0, &frame, [&] {
        waitCursor = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        otherProgram.set_value();
    });
    bool ended = false;
    AwaitOtherProgram([&] { ended = otherProgram.get_future().wait_for(60s) == std::future_status::ready; });
    EXPECT_TRUE(ended);
    EXPECT_TRUE(waitCursor);
    EXPECT_FALSE(QApplication::overrideCursor());
}
