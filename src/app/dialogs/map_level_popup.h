// A slider that opens under the mouse to set one map value.
#pragma once

#include "app/dialogs/dialog.h"

class QSlider;

class CMapLevelPopup : public Dialog {
public:
    // 0 to 255, which is at the top.
    CMapLevelPopup(const QString& title, int level);

    int Level() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QSlider* slider_;
};
