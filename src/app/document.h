// The document holds no data of its own: it knows which file the scene in view came from, and the files used lately.
#pragma once

#include <utility>

#include <QObject>
#include <QStringList>

#include "platform/file_stamp.h"

class CVelmarisDoc : public QObject {
    Q_OBJECT

public:
    static constexpr int kMaxRecentFiles = 4;

    // Absolute; empty while the scene, if there is one, belongs to no file.
    const QString& Path() const { return path_; }
    // Forgets the stamps.
    void SetPath(const QString& path);
    QString Title() const;

    // The files of the scene as this program last read or wrote them: the file at the path and, for a project, its
    // layer files. Empty if it has not.
    const FileStamps& Stamps() const { return stamps_; }
    void SetStamps(FileStamps stamps) { stamps_ = std::move(stamps); }

    // The scene holds painting that was done since it was loaded or last saved.
    bool IsModified() const { return modified_; }
    void SetModified(bool modified);

    // The latest first.
    const QStringList& RecentFiles() const { return recentFiles_; }
    void AddRecentFile(const QString& path);
    void RemoveRecentFile(const QString& path);

    // From and to the preferences file.
    void LoadRecentFiles();
    [[nodiscard]] bool SaveRecentFiles() const;

signals:
    void Changed();

private:
    QString path_;
    FileStamps stamps_;
    bool modified_ = false;
    QStringList recentFiles_;
};
