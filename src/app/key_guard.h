// Letters and arrows are the keys of commands, but a control that has the focus and a use for them comes first.
#pragma once

#include <QObject>

// Watches all windows while it lives.
class KeyGuard : public QObject {
public:
    KeyGuard();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
