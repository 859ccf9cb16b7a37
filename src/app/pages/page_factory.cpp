#include "app/pages/page.h"

Page* CreatePage(PageId id, CVelmarisView& view) {
    switch (id) {
    default: return new Page(view);
    }
}
