// The objects page: hides and shows the scene's objects, and freezes them against painting.
#pragma once

#include <cstdint>

#include "app/pages/page.h"

class QListWidget;

class CObjectsPanel : public Page {
public:
    explicit CObjectsPanel(CVelmarisView& view);

    void Refill() override;

private:
    // `flag` is one of the ObjectFlags.
    void FlagSelection(std::uint8_t flag, bool set);
    void ToggleHidden();

    QListWidget* list_;
};
