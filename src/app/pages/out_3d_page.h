// The 3D Out page: how the host is to name the painted maps, and the button that sends them to it.
#pragma once

#include "app/pages/page.h"

class QLineEdit;
class RadioGroup;

class C3DOutPage : public Page {
public:
    explicit C3DOutPage(CVelmarisView& view);

private:
    void ShowPreferences();
    void Go();

    RadioGroup* method_;
    QLineEdit* prefix_;
};
