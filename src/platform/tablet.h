// The pen tablet: whether there is one, and what its pen reports.
#pragma once

#include <optional>

class QSinglePointEvent;

inline constexpr int kFullPressure = 128;

// What a pen reports with each of its events.
struct TabletPacket {
    static constexpr int kTip = 1;
    static constexpr int kEraserEnd = 2;

    int cursor = kTip;
    int normalPressure = 0;  // up to kFullPressure
};

// Some desktops list a pen only once it has come near the tablet, so a pen that sent a packet counts too.
inline bool g_PenSeen = false;
bool IsTabletPresent();

// Nothing for an event of the mouse, which has no pressure to give.
std::optional<TabletPacket> ReadTabletPacket(const QSinglePointEvent& event);
