/*
 * Makes the page that belongs to an id. Each call allocates a new page and keeps no record of it,
 * so a caller that wants to show the same page again must hold on to the pointer.
 */
#include "app/pages/blank_page.h"
#include "app/pages/bookmarks_page.h"
#include "app/pages/brush_paint_page.h"
#include "app/pages/eraser_page.h"
#include "app/pages/fill_page.h"
#include "app/pages/floater_page.h"
#include "app/pages/layers_page.h"
#include "app/pages/lighting_page.h"
#include "app/pages/line_page.h"
#include "app/pages/objects_page.h"
#include "app/pages/out_3d_page.h"
#include "app/pages/page.h"
#include "app/pages/text_page.h"
#include "app/pages/texture_paint_page.h"

Page* CreatePage(PageId id, CVelmarisView& view) {
    switch (id) {
    case PageId::BrushPaint: return new CBrushPaintPage(view);
    case PageId::Fill: return new CFillPage(view);
    case PageId::Line: return new CLinePanel(view);
    case PageId::TexturePaint: return new CTexturePaintPanel(view);
    case PageId::Text: return new CTextPanel(view);
    case PageId::Floater: return new CFloaterPage(view);
    case PageId::Eraser: return new CEraserPanel(view);
    case PageId::Bookmarks: return new CBookmarksPage(view);
    case PageId::Layers: return new CLayersPage(view);
    case PageId::Lighting: return new CLightingPage(view);
    case PageId::Objects: return new CObjectsPanel(view);
    case PageId::Out3D: return new C3DOutPage(view);
    // Leaves the switch instead of returning, so that the blank page also serves a value outside
    // the enumeration. With no default label, a compiler can still warn of an id that has no case.
    case PageId::Blank: break;
    }
    return new CBlankPage(view);
}
