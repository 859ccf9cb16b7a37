/*
 * Connects to the controller daemon through libspnav and turns its events into calls of the
 * handlers. The socket notifier starts ReadEvents from the event loop, which takes a limited batch
 * of events and then checks whether the daemon has hung up. The open flag makes closing happen
 * once, whether by a hang-up or by destruction.
 */
#include "platform/space_controller.h"

#include <spnav.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace {

// Few enough that a daemon that never pauses cannot hold up the windows.
constexpr int kMaxEventsAtOnce = 64;

// Clamps because a bare cast would wrap: 40000 becomes 32767, not -25536.
std::int16_t Limited(int value) {
    return static_cast<std::int16_t>(std::clamp(value, INT16_MIN, INT16_MAX));
}

bool HasHungUp(int descriptor) {
    char byte = 0;
    // Peeking leaves the byte for the next poll. A result of 0 means the other end has closed,
    // while EAGAIN only means nothing is waiting.
    const ssize_t result = recv(descriptor, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return result == 0 || (result < 0 && errno != EAGAIN && errno != EINTR);
}

}  // namespace

SpaceController::SpaceController(Handlers handlers) : handlers_(std::move(handlers)), open_(spnav_open() == 0) {
    if (!open_) return;
    oldDriver_ = spnav_protocol() < 1;
    notifier_.setSocket(spnav_fd());
    notifier_.setEnabled(true);
    QObject::connect(&notifier_, &QSocketNotifier::activated, &notifier_, [this] { ReadEvents(); });
}

SpaceController::~SpaceController() {
    Close();
}

void SpaceController::ReadEvents() {
    spnav_event event{};
    for (int count = 0; open_ && count < kMaxEventsAtOnce && spnav_poll_event(&event) != 0; ++count) {
        if (event.type == SPNAV_EVENT_MOTION) {
            const spnav_event_motion& raw = event.motion;
            handlers_.motion(
                {Limited(raw.x), Limited(raw.y), Limited(raw.z), Limited(raw.rx), Limited(raw.ry), Limited(raw.rz)});
        } else if (event.type == SPNAV_EVENT_BUTTON && event.button.press) {
            handlers_.press(event.button.bnum);
        }
    }
    if (open_ && HasHungUp(spnav_fd())) {
        Close();
        handlers_.lost();
    }
}

void SpaceController::Close() {
    if (!std::exchange(open_, false)) return;
    notifier_.setEnabled(false);
    spnav_close();
}
