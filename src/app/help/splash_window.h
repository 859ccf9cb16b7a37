// The picture that greets the user. It goes after four seconds, or sooner at any key or mouse button.
#pragma once

#include <QLabel>

class CSplashWnd : public QLabel {
public:
    // The window deletes itself when it goes.
    static CSplashWnd* ShowSplashScreen();

private:
    CSplashWnd();

    bool eventFilter(QObject* watched, QEvent* event) override;
};
