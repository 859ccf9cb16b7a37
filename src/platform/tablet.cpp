/*
 * Recognises a pen and turns its events into packets. Reading a tablet event also sets the flag
 * that the presence test looks at before the device list, so the answer stays true from then on.
 */
#include "platform/tablet.h"

#include <algorithm>

#include <QPointingDevice>
#include <QTabletEvent>

bool IsTabletPresent() {
    return g_PenSeen || std::ranges::any_of(QInputDevice::devices(), [](const QInputDevice* device) {
               return device->type() == QInputDevice::DeviceType::Stylus ||
                      device->type() == QInputDevice::DeviceType::Airbrush;
           });
}

std::optional<TabletPacket> ReadTabletPacket(const QSinglePointEvent& event) {
    const auto* pen = dynamic_cast<const QTabletEvent*>(&event);
    if (!pen) return std::nullopt;
    g_PenSeen = true;
    const bool eraserEnd = pen->pointerType() == QPointingDevice::PointerType::Eraser;
    // A pressure of 0.5 gives 64; clamping first keeps the result within 0 to 128.
    return TabletPacket{.cursor = eraserEnd ? TabletPacket::kEraserEnd : TabletPacket::kTip,
                        .normalPressure = qRound(qBound(0.0, pen->pressure(), 1.0) * kFullPressure)};
}
