// How the code below the windows says that something on screen is out of date. The main view implements it.
#pragma once

#include <QRect>

class ViewListener {
public:
    virtual ~ViewListener() = default;

    // Layers of the material changed within `texels`, which lies inside its maps: 2D views must show that anew.
    virtual void OnTexelsChanged(int material, const QRect& texels) = 0;
    // These pixels of the frame buffer were rewritten.
    virtual void OnPixelsChanged(const QRect& pixels) = 0;
};

// Null while there is no window.
extern ViewListener* g_ViewListener;
