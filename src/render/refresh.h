// Bringing a change of texels to the screen without drawing the whole frame again.
//
// Rectangles are in texels of g_Scene's material, and wrap round where they reach beyond its maps.
#pragma once

#include <QRect>

// What every change of a layer ends with: composites the rectangle, then refreshes the 2D views and the frame over it.
void ShowTexelChange(int material, const QRect& texels);

// Has the open 2D views of the material show the rectangle anew.
void InvalidateLayerViews(int material, const QRect& texels);

// Redraws the pixels of the last frame that depend on the rectangle, leaving the frame equal to a full redraw. Should
// the index of the frame's fragments not fit in the memory left, the view is asked to draw the whole frame again.
void RefreshTexelRect3D(int material, const QRect& texels);

// Makes what RefreshTexelRect3D needs to show a change of the material, so that work shown as it goes can be refused
// before it changes anything. False when that does not fit in the memory left; it is tried again at the next call.
[[nodiscard]] bool PrepareTexelChange(int material);

// While one lives, the two refreshes above only note their rectangles; the last hold to end carries them out.
// Compositing goes on meanwhile, since some paints read the composite.
class RefreshHold {
public:
    RefreshHold();
    ~RefreshHold();
    Q_DISABLE_COPY_MOVE(RefreshHold)
};
