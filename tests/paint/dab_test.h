// The fixture of the paint engine's tests: a square with one material, and short ways to set up a brush and dab with
// it.
#pragma once

#include <vector>

#include "library/paint_state.h"
#include "paint/dab.h"
#include "paint/shade.h"
#include "scene/scene.h"
#include "support/program_test.h"
#include "support/test_scenes.h"

using DabFunction = bool (*)(const Dab&);

class DabTest : public ProgramTest {
protected:
    static MaterialRecord& Canvas() { return g_Scene.materials[1]; }
    static PaintRecord& Paint() { return g_PaintState.currentPaint(); }
    static BrushRecord& Brush() { return g_PaintState.currentBrush(); }

    static void UseBrushHead(const BrushHeadBytes& head);
    // A brush that covers only the texel under its centre, fully.
    static void UsePointBrush();
    // Colour, bump and alpha images of noise, each of another size. The colour image has its key colour on a diagonal.
    static void GivePaintImages();
    // Three layers of noise in every map, transparent in places above the base, and an uneven brush. The paint is for
    // every map.
    static void LoadBusyScene(int width, int height);

    static Dab DabAt(QPoint texel, int index = 1, int material = 1);
    static Shade ValueAt(QPoint texel, MapType type = MapType::Colour);
    static int AlphaAt(QPoint texel, MapType type = MapType::Colour);
    // Every image and alpha plane of every material, the composites included.
    static std::vector<CDIB> AllPlanes();
};
