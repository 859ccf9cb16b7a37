// The brush editor. It works on a copy of the current brush, which OK hands to StoreEditedEntry.
#pragma once

#include "app/dialogs/dialog.h"

class CApp_Settings1;
class CApp_Settings2;

class CApplicator_Settings : public Dialog {
public:
    CApplicator_Settings();

    void accept() override;

private:
    CApp_Settings1* general_;
    CApp_Settings2* head_;
};
