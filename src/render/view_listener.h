// How the code below the windows says that something on screen is out of date, the window title's mark of unsaved
// painting included. The main view implements it.
#pragma once

#include <QRect>

class ViewListener {
public:
    virtual ~ViewListener() = default;

    // Layers of the material changed within `texels`, which lies inside its maps: 2D views must show that anew.
    virtual void OnTexelsChanged(int material, const QRect& texels) = 0;
    // These pixels of the frame buffer were rewritten.
    virtual void OnPixelsChanged(const QRect& pixels) = 0;
    // A change could not be brought to the frame buffer: the whole frame must be drawn again.
    virtual void OnFrameOutOfDate() {}
    // The user changed what a layer holds, or a stack's layers: the scene holds work that no file has kept yet.
    virtual void OnPaintingChanged() {}
};

// Null while there is no window.
extern ViewListener* g_ViewListener;

// Tells g_ViewListener, if there is one, that painting has changed.
void NotePaintingChanged();
