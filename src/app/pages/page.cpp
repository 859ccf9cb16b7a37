#include "app/pages/page.h"

#include <QContextMenuEvent>
#include <QLayout>

#include "app/views/main_view.h"
#include "app/widgets/context_menu.h"

void Page::SetContents(QLayout* contents) {
    constexpr int kGap = 4;
    contents->setContentsMargins(kGap, kGap, kGap, kGap);
    contents->setSpacing(kGap);
    setLayout(contents);
}

void Page::contextMenuEvent(QContextMenuEvent* event) {
    const CommandItems items = ContextMenu();
    if (!items.empty()) view_.Commands().PopUp(items, ContextMenuPosition(*this, *event), *this);
}
