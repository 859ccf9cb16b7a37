// Edits the list of folders in which texture maps are looked for.
#pragma once

#include <QStringList>

#include "app/dialogs/dialog.h"

class QLineEdit;
class QListWidget;

class CMapPathsDialog : public Dialog {
public:
    explicit CMapPathsDialog(const QStringList& paths);

    // Sorted, each without its closing separator.
    QStringList Paths() const;

private:
    // Says so when there is none.
    bool CheckForRoom() const;
    void Insert(const QString& path);
    void Add(const QString& path);
    void Browse();
    void DeleteSelected();

    QListWidget* pathList_;
    QLineEdit* pathEdit_;
};
