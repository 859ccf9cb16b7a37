// A frame's status bar: the message pane, then the lights of Caps Lock, Num Lock and Scroll Lock.
#pragma once

#include <array>

#include <QStatusBar>

class QLabel;
class QMainWindow;

// What follows a tab in a message is a hint, which stands apart and gives way when room is short.
class StatusBar : public QStatusBar {
public:
    // Becomes the frame's status bar.
    explicit StatusBar(QMainWindow& frame);

    // Shows at once. The prompt of a menu item or button under the mouse covers it only for as long as that lasts.
    void SetText(const QString& text);
    QString ShownText() const { return prompt_.isEmpty() ? text_ : prompt_; }

private:
    class MessagePane;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void ShowLocks();

    QString text_;
    QString prompt_;
    MessagePane* messagePane_;
    std::array<QLabel*, 3> lockPanes_;  // by KeyboardLock
};
