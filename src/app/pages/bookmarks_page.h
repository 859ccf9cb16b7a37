// The bookmarks page: stores the present view under a name, and goes back to a stored one.
#pragma once

#include "app/pages/page.h"

class QListWidget;

class CBookmarksPage : public Page {
public:
    explicit CBookmarksPage(CVelmarisView& view);

    void Refill() override { FillBookmarkList(); }

private:
    void FillBookmarkList();
    void RecallBookmark(const QModelIndex& row);
    void NewBookmark();
    void DeleteBookmark();

    QListWidget* list_;  // a row for each of the scene's bookmarks, in their order
};
