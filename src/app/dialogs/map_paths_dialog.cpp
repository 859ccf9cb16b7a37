#include "app/dialogs/map_paths_dialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>

#include "app/widgets/layouts.h"
#include "platform/paths.h"
#include "platform/prompts.h"
#include "scene/preferences.h"

namespace {

constexpr QSize kListSize(360, 160);

}  // namespace

CMapPathsDialog::CMapPathsDialog(const QStringList& paths)
    : Dialog("Map Paths"), pathList_(new QListWidget), pathEdit_(new QLineEdit) {
    pathList_->setMinimumSize(kListSize);
    for (const QString& path : paths) Insert(path);
    connect(pathList_, &QListWidget::doubleClicked, this, &CMapPathsDialog::DeleteSelected, Qt::QueuedConnection);

    QPushButton* remove = Button("&Delete", "Takes the selected folder off the list", [this] { DeleteSelected(); });
    QPushButton* browse = Button("&Browse", "Chooses a folder to add to the list", [this] { Browse(); });
    QPushButton* add = Button("&Add New", "Adds the folder that you typed to the list", [this] {
        if (CheckForRoom()) Add(pathEdit_->text());
    });

    QDialogButtonBox* buttons =
        SetBody(Row({{Column({pathList_, pathEdit_}), 1}, Column({remove, browse, kStretch, add})}));
    buttons->button(QDialogButtonBox::Ok)->setText("&OK");
    add->setDefault(true);
    pathEdit_->setFocus();
}

QStringList CMapPathsDialog::Paths() const {
    QStringList paths;
    for (int row = 0; row < pathList_->count(); ++row) paths << WithoutClosingSeparator(pathList_->item(row)->text());
    return paths;
}

bool CMapPathsDialog::CheckForRoom() const {
    if (pathList_->count() < kMaxMapPaths) return true;
    TellUser("Cant have more than 32 map paths defined.  Sorry.", "Too many Map Paths", MessageIcon::Error);
    return false;
}

void CMapPathsDialog::Insert(const QString& path) {
    int row = 0;
    while (row < pathList_->count() && pathList_->item(row)->text().compare(path, Qt::CaseInsensitive) <= 0) ++row;
    pathList_->insertItem(row, path);
}

void CMapPathsDialog::Add(const QString& path) {
    // A blank path would be read back from the preferences as a missing one, which ends the list.
    if (path.trimmed().isEmpty()) return;
    Insert(path);
    pathEdit_->clear();
}

void CMapPathsDialog::Browse() {
    if (!CheckForRoom()) return;
    const QString folder = QFileDialog::getExistingDirectory(this, "Select Directory", QDir::currentPath());
    if (folder.isEmpty()) return;
    QDir::setCurrent(folder);
    Add(folder);
}

void CMapPathsDialog::DeleteSelected() {
    qDeleteAll(pathList_->selectedItems());
}
