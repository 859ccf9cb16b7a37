#include "render/view_listener.h"

ViewListener* g_ViewListener = nullptr;
