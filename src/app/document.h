// The document holds no data of its own: it knows which file the scene in view came from, and the files used lately.
#pragma once

#include <QObject>
#include <QStringList>

class CVelmarisDoc : public QObject {
    Q_OBJECT

public:
    static constexpr int kMaxRecentFiles = 4;

    // Absolute; empty while the scene, if there is one, belongs to no file.
    const QString& Path() const { return path_; }
    void SetPath(const QString& path);
    QString Title() const;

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
    bool modified_ = false;
    QStringList recentFiles_;
};
