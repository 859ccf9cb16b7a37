// The bar beside the 3D view: the eight tool buttons, one page of options, and the eight window buttons.
#pragma once

#include <map>

#include <QDockWidget>

#include "app/pages/page.h"

class QStackedWidget;

class ControlPanel : public QDockWidget {
public:
    explicit ControlPanel(CVelmarisView& view);

    // Hides the other pages, and refills this one.
    void ShowPage(PageId id);
    bool IsPageShown(PageId id) const;

    // The page, made now if it has not been needed before.
    template <class PageClass>
    PageClass& GetPage(PageId id) {
        return dynamic_cast<PageClass&>(PageFor(id));
    }

private:
    Page& PageFor(PageId id);
    QLayout* CreateButtons(std::initializer_list<int> commands) const;

    CVelmarisView& view_;
    QStackedWidget* pageArea_;
    std::map<PageId, Page*> pages_;
};
