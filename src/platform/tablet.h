// The pen tablet: whether there is one, and what its pen reports.
#pragma once

class QSinglePointEvent;

inline constexpr int kFullPressure = 128;

// The defaults are what a mouse reports.
struct TabletPacket {
    static constexpr int kTip = 1;
    static constexpr int kEraserEnd = 2;

    int cursor = kTip;
    int normalPressure = 0;  // up to kFullPressure
};

// Some desktops list a pen only once it has come near the tablet, so a pen that sent a packet counts too.
inline bool g_PenSeen = false;
bool IsTabletPresent();

TabletPacket ReadTabletPacket(const QSinglePointEvent& event);
