// Keeps keys, drops and messages from outside from pulling the scene away under work that is going on.
#pragma once

#include <QString>

// A drag or a load is under way, or a dialog is open.
bool IsBusy();

// The program is busy while one lives.
class BusyScope {
public:
    BusyScope();
    ~BusyScope();
    Q_DISABLE_COPY_MOVE(BusyScope)
};

// The status text of lengthy work.
inline QString PleaseWait(const QString& activity) {
    return activity + "  -  Please wait...";
}
