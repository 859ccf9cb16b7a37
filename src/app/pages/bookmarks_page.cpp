#include "app/pages/bookmarks_page.h"

#include <QListWidget>

#include "app/dialogs/name_dialog.h"
#include "app/views/main_view.h"
#include "app/widgets/layouts.h"
#include "platform/prompts.h"
#include "scene/scene.h"

CBookmarksPage::CBookmarksPage(CVelmarisView& view) : Page(view), list_(new QListWidget) {
    list_->setStatusTip("Double-click a bookmark to go back to its view");
    SetContents(Column({{list_, 1},
                        Row({Button("New", "Stores the present view as a bookmark", [this] { NewBookmark(); }),
                             Button("Delete", "Deletes the selected bookmark", [this] { DeleteBookmark(); })})}));

    connect(list_, &QListWidget::doubleClicked, this, &CBookmarksPage::RecallBookmark);
    connect(&view, &CVelmarisView::SceneClosing, list_, &QListWidget::clear);
}

void CBookmarksPage::FillBookmarkList() {
    // The page may still be showing after a load that failed.
    setEnabled(g_SceneLoaded);
    list_->clear();
    for (const ViewBookmark& bookmark : g_Scene.bookmarks) list_->addItem(bookmark.name);
}

void CBookmarksPage::RecallBookmark(const QModelIndex& row) {
    g_Scene.View() = g_Scene.bookmarks[row.row()].view;
    View().RedrawViewSoon();
}

void CBookmarksPage::NewBookmark() {
    if (g_Scene.bookmarkCount() >= kMaxBookmarks) {
        return TellUser("A maximum of 20 View Bookmarks is allowed, please delete one and try again");
    }
    CBookmarkNameDialog dialog;
    if (!dialog.Run()) return;
    g_Scene.bookmarks.push_back({dialog.Name(), g_Scene.View()});
    list_->addItem(dialog.Name());
    list_->scrollToBottom();
}

void CBookmarksPage::DeleteBookmark() {
    if (!AskUser("Are you sure you want to delete this bookmark", Answers::OkCancel)) return;
    const QList<QListWidgetItem*> rows = list_->selectedItems();
    if (rows.isEmpty()) return TellUser("Please select a View Bookmark to delete");
    g_Scene.bookmarks.erase(g_Scene.bookmarks.begin() + list_->row(rows[0]));
    FillBookmarkList();
}
