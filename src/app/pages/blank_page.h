// The page of a tool that has no options.
#pragma once

#include "app/pages/page.h"

class CBlankPage : public Page {
public:
    explicit CBlankPage(CVelmarisView& view);
};
