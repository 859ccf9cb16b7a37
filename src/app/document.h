// The document holds no data of its own: it knows which file the scene in view came from, and the files used lately.
#pragma once

#include <optional>

#include <QObject>
#include <QStringList>

#include "platform/file_stamp.h"

class CVelmarisDoc : public QObject {
    Q_OBJECT

public:
    static constexpr int kMaxRecentFiles = 4;

    // Absolute; empty while the scene, if there is one, belongs to no file.
    const QString& Path() const { return path_; }
    // Forgets the stamp.
    void SetPath(const QString& path);
    QString Title() const;

    // The file at the path as this program last read or wrote it; nothing if it has not.
    const std::optional<FileStamp>& Stamp() const { return stamp_; }
    void SetStamp(const std::optional<FileStamp>& stamp) { stamp_ = stamp; }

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
    std::optional<FileStamp> stamp_;
    bool modified_ = false;
    QStringList recentFiles_;
};
