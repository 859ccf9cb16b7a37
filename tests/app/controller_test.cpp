/*
 * Plays the controller's daemon on a Unix socket and checks what its motion and button events do
 * to the view, the render level and the settings window. A thread accepts the program's connection
 * and answers its protocol proposal; sending and quitting join that thread before they touch the
 * client socket. Each event is waited for until the program has taken it, so the tests can check
 * the outcome straight away.
 */
#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <thread>

#include "app/app_test.h"
#include "render/frame.h"

namespace {

// Stands in for the controller's daemon. It is listening before the window opens.
class Daemon {
public:
    explicit Daemon(bool oldProtocol) {
        const QByteArray path = folder_.filePath("spnav.sock").toLocal8Bit();
        // The program has to find this path when its window is built, so it is set here, before
        // the frame exists.
        qputenv("SPNAV_SOCKET", path);
        sockaddr_un address{.sun_family = AF_UNIX};
        qstrncpy(address.sun_path, path, sizeof address.sun_path);
        EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        listen(listener_, 1);
        // Accepting and receiving block, and the window that is to connect is built on the main
        // thread, so they need a thread of their own.
        greeter_ = std::thread([=, this] {
            client_ = accept(listener_, nullptr, nullptr);
            // The client proposes a protocol, and a daemon that knows it says it back.
            std::int32_t proposal = 0;
            recv(client_, &proposal, sizeof proposal, MSG_WAITALL);
            if (!oldProtocol) send(client_, &proposal, sizeof proposal, 0);
        });
    }
    ~Daemon() {
        Quit();
        close(listener_);
    }

    // The first word tells the kind of event: 0 for motion, 1 for a button going down, 2 for its
    // release. Words that are not given are zero.
    void Move(int x, int y, int z, int rx, int ry, int rz) { Send({0, x, y, z, rx, ry, rz}); }
    void Press(int button) {
        Send({1, button});
        Send({2, button});
    }
    // Once the program has hung up too.
    void Quit() {
        AwaitClient();
        if (client_ < 0) return;
        // Closes the sending side only. The program sees the end of the stream, and this side can
        // still notice when the program closes its own end.
        shutdown(client_, SHUT_WR);
        EXPECT_TRUE(Eventually([this] {
            std::int32_t word = 0;
            // Must not block, because the program runs on this same thread. The result is 0 only
            // once the other end is closed; while it is open and silent, it is -1.
            return recv(client_, &word, sizeof word, MSG_DONTWAIT) == 0;
        }));
        // The -1 lets the destructor's call return at once after a test has already quit.
        close(std::exchange(client_, -1));
    }

private:
    void AwaitClient() {
        if (greeter_.joinable()) greeter_.join();
    }
    // Once the program has read it, and so has handled it.
    void Send(const std::array<std::int32_t, 8>& event) {
        AwaitClient();
        send(client_, event.data(), sizeof event, 0);
        EXPECT_TRUE(Eventually([this] {
            int unread = 0;
            // Counts the bytes that the program has not yet taken from the socket.
            return ioctl(client_, SIOCOUTQ, &unread) == 0 && unread == 0;
        }));
    }

    QTemporaryDir folder_;
    int listener_ = socket(AF_UNIX, SOCK_STREAM, 0);
    int client_ = -1;
    std::thread greeter_;
};

// A base rather than a member: bases are built in order, so the daemon comes before the frame in
// AppTest and is destroyed after it.
template <bool OldProtocol>
struct WithDaemon {
    Daemon daemon{OldProtocol};
};

class Controller : protected WithDaemon<false>, public AppTest {
protected:
    Controller() {
        LoadSquareScene(8, 8);
        g_Scene.zoom = 100;
    }

    QWidget* SettingsWindow() const {
        for (QWidget* window : frame.findChildren<QWidget*>()) {
            // Qt counts a minimised window as visible, so it is still found here, while a closed
            // one is not.
            if (window->windowTitle() == "Space Controller" && window->isVisible()) return window;
        }
        return nullptr;
    }

    ControllerPrefs& prefs = g_Scene.controllerPrefs;
};

class OldController : protected WithDaemon<true>, public AppTest {};

}  // namespace

TEST_F(Controller, MovesTheViewAtTheMoveLevelUntilItRests) {
    g_MoveRenderLevel = RenderLevel::FlatShaded;
    daemon.Move(22, 0, 0, 110, -55, 0);  // divided by 31 - 20
    EXPECT_EQ(g_Scene.panX, 2);
    // 110 / 11 = 10 below the half turn of 512; likewise -55 / 11 = -5 turns rotY from 0 to 5.
    EXPECT_EQ(g_Scene.rotX, 502);
    EXPECT_EQ(g_Scene.rotY, 5);
    EXPECT_EQ(g_RenderLevel, RenderLevel::FlatShaded);

    prefs.singleAxis = true;
    daemon.Move(22, 0, 0, 110, -55, 0);
    // Only the larger rotation counts now: another 10 off rotX, and nothing for rotY.
    EXPECT_EQ(g_Scene.rotX, 492);
    EXPECT_EQ(g_Scene.rotY, 5);

    // A motion of all zeros means that the controller rests, which ends the move level.
    daemon.Move(0, 0, 0, 0, 0, 0);
    EXPECT_EQ(g_RenderLevel, RenderLevel::SmoothBumped);
}

TEST_F(Controller, ButtonsDoWhatTheSettingsSay) {
    const auto press = [&](ControllerAction action) {
        prefs.rightButtonAction = action;
        daemon.Press(1);
    };
    g_Scene.rotY = 100;
    press(ControllerAction::LightToFront);
    // Half a turn from the view's angle: 100 + 512.
    EXPECT_EQ(g_Scene.lightB, 612);
    press(ControllerAction::ResetToFront);
    EXPECT_EQ(g_Scene.rotY, 0);
    press(ControllerAction::ZoomExtents);
    EXPECT_NEAR(g_Scene.zoom, std::min(g_Scene.viewWidth, g_Scene.viewHeight) / 2.0 * 0.85, 0.01);

    press(ControllerAction::ToggleThisWindow);
    ASSERT_NE(SettingsWindow(), nullptr);
    press(ControllerAction::ToggleSingleAxis);
    EXPECT_TRUE(FindButton(*SettingsWindow(), "Rotate on single axis only").isChecked());
    daemon.Press(0);
    EXPECT_TRUE(SettingsWindow()->isMinimized());
    daemon.Press(0);
    EXPECT_FALSE(SettingsWindow()->isMinimized());
    press(ControllerAction::ToggleThisWindow);
    EXPECT_EQ(SettingsWindow(), nullptr);
}

TEST_F(Controller, IsGoneWhenItsDaemonIs) {
    EXPECT_TRUE(prefs.devicePresent);
    daemon.Quit();
    EXPECT_FALSE(prefs.devicePresent);
}

TEST_F(OldController, IsWarnedOfOnceEachTimeThatItIsMoved) {
    daemon.Move(50, 0, 0, 0, 0, 0);
    daemon.Move(60, 0, 0, 0, 0, 0);
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_TRUE(user.messages[0].contains("old Space Controller drivers"));
    // Coming to rest arms the warning again, so the next move brings the second message.
    daemon.Move(0, 0, 0, 0, 0, 0);
    daemon.Move(50, 0, 0, 0, 0, 0);
    EXPECT_EQ(user.messages.size(), 2);
}
