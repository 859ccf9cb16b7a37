// The picture that greets the user. It goes after four seconds, or sooner at any key or mouse button.
#pragma once

#include <QLabel>
#include <QTimer>

class CSplashWnd : public QLabel {
public:
    CSplashWnd();

    void ShowSplashScreen();
    // For a dialog that is to follow the picture and not cover it. As under that dialog, the rest of the program takes
    // no input meanwhile.
    void WaitUntilGone();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Dismiss();

    QTimer lifetime_;
    bool waitedFor_ = false;
};
