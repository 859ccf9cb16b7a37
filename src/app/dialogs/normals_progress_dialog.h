// The small window that shows how far the building of normals has come, while no event loop runs.
#pragma once

#include <QDialog>
#include <QElapsedTimer>

class QProgressBar;

class CNormalsProgressDialog : public QDialog {
public:
    explicit CNormalsProgressDialog(const QString& caption);

    // The window appears only when the work turns out to take a noticeable time.
    void SetPercent(int percent);

private:
    QProgressBar* bar_;
    QElapsedTimer sinceStart_;
};
