// The About box, with the scene's counts and the machine's memory. Its icon hides a picture of the team.
#pragma once

#include "app/dialogs/dialog.h"

class QLabel;

class CAboutDialog : public Dialog {
public:
    CAboutDialog();

private:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    QLabel* icon_;
};

class CTeamPictureDialog : public Dialog {
public:
    CTeamPictureDialog();
};
