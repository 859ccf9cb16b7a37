/*
 * Gives the control panel's pages what they share. A page refills itself when the scene or the
 * libraries change, unless it is hidden, and it opens its context menu from a key or a mouse
 * request.
 */
#include "app/pages/page.h"

#include <QContextMenuEvent>
#include <QLayout>

#include "app/views/main_view.h"
#include "app/widgets/context_menu.h"

Page::Page(CVelmarisView& view) : view_(view) {
    for (const auto change : {&CVelmarisView::SceneReplaced, &CVelmarisView::LibrariesChanged}) {
        connect(&view, change, this, [this] {
            if (!isHidden()) Refill();
        });
    }
}

void Page::SetContents(QLayout* contents) {
    constexpr int kMargin = 4;
    constexpr int kGap = 6;
    contents->setContentsMargins(kMargin, kGap, kMargin, kMargin);
    contents->setSpacing(kGap);
    setLayout(contents);
}

void Page::keyPressEvent(QKeyEvent* event) {
    if (!OpenContextMenuOnKey(*this, *event)) QWidget::keyPressEvent(event);
}

void Page::contextMenuEvent(QContextMenuEvent* event) {
    const CommandItems items = ContextMenu();
    // The base class offers an empty list, so a page without commands opens no menu.
    if (!items.empty()) view_.Commands().PopUp(items, ContextMenuPosition(*this, *event), *this);
}
