// The six-axis 3D controller, as the desktop's controller daemon reports it. Events arrive from the event loop.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include <QSocketNotifier>

class SpaceController {
public:
    // Pushes along x, y and z, then twists about them.
    using Motion = std::array<std::int16_t, 6>;

    struct Handlers {
        std::function<void(const Motion&)> motion;
        std::function<void(int button)> press;
        std::function<void()> lost;  // the daemon has gone
    };

    // Stays closed, without a word, when no daemon runs. There can be only one at a time.
    explicit SpaceController(Handlers handlers);
    ~SpaceController();
    Q_DISABLE_COPY_MOVE(SpaceController)

    bool IsOpen() const { return open_; }
    // The daemon speaks only the first protocol.
    bool HasOldDriver() const { return oldDriver_; }

private:
    void ReadEvents();
    void Close();

    Handlers handlers_;
    QSocketNotifier notifier_{QSocketNotifier::Read};
    bool open_ = false;
    bool oldDriver_ = false;
};
