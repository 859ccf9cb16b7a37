// Replaces several files of one folder together: whenever the process or the machine stops, readers find either all of
// the old files or all of the new ones.
//
// 1. Add writes and flushes each file in a hidden staging folder. Nothing else has changed yet.
// 2. Commit renames that folder. This one step makes the new files the true ones.
// 3. Commit then moves them to their places. If it does not get to the end, CommittedPath finds those that are left,
//    and the folder's next transaction moves them.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QStringList>

#include "platform/durable_write.h"

// The first failure makes every later step fail too.
class FileTransaction {
public:
    // Creates the folder if need be, and clears up after an earlier transaction that was cut short. Fails while another
    // transaction has the folder.
    explicit FileTransaction(const QString& folder);
    // Without a commit, leaves nothing behind.
    ~FileTransaction();
    Q_DISABLE_COPY_MOVE(FileTransaction)

    [[nodiscard]] bool Add(const QString& name, QByteArrayView contents);
    // Writes the file as it is made, so that it need not be held whole.
    [[nodiscard]] bool Add(const QString& name, const ProduceFile& produce);
    // The files reach their places in the order in which they were added.
    [[nodiscard]] bool Commit();

    // After a failure: the file or folder that it concerns, and the system's reason.
    const QString& FailedPath() const { return failedPath_; }
    const QString& FailureReason() const { return failureReason_; }

private:
    bool Begin();
    bool MoveCommittedFiles(const QStringList& names);
    bool Fail(const QString& name = {});

    QDir folder_;
    int descriptor_ = -1;  // of the folder; holds the lock
    bool createdFolder_ = false;
    bool staging_ = false;
    QStringList names_;
    QString failedPath_;
    QString failureReason_;
};

// Removes the files that a transaction cut short left staged in the folder, unless a transaction has the folder now.
// They can be as large as a project's layers, and would otherwise stay until the folder's next transaction.
void ClearAbandonedStaging(const QString& folder);

// Where to read the file that a transaction wrote to `path`.
QString CommittedPath(const QString& path);
