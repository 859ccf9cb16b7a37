// Replaces several files of one folder together: whenever the process or the machine stops, readers find either all of
// the old files or all of the new ones.
//
// 1. Add writes and flushes each file in a hidden staging folder. Nothing else has changed yet.
// 2. Commit renames that folder. This one step makes the new files the true ones.
// 3. Commit then moves them to their places. If it does not get to the end, CommittedPath finds those that are left,
//    and the folder's next transaction moves them.
//
// A transaction has the folder's lock from its start to its end, and readers share it, so that another process that
// reads the folder meanwhile finds all of one transaction: it waits for the one at work to end.
#pragma once

#include <sys/types.h>

#include <cerrno>
#include <optional>
#include <utility>

#include <QByteArray>
#include <QDir>
#include <QStringList>

#include "platform/durable_write.h"
#include "platform/prompts.h"

// A hold on a folder against other processes for as long as it lives: readers share it, a transaction has it alone.
// Fails at once where this process holds the folder already, which it would otherwise wait for for ever. While another
// process holds it otherwise, waits, and after a moment says so to the user, who may cancel. No message is told while
// the lock is held: those that come meanwhile are told once it is let go.
//
// The lock is that of the folder and of a file in it, which a transaction opens for writing: a file system that locks
// over the network gives an exclusive lock only on such a file, and a folder cannot be opened for writing.
class FolderLock {
public:
    enum class Use { Read, Transaction };
    enum class State {
        Held,
        // The file system has none, or a reader can open no lock file: another process may be at work in the folder.
        WithoutLocks,
        Cancelled,  // the user would not wait for the other process
        // errno tells why. A transaction fails where it cannot open the lock file, or where it can open it only for
        // reading and the file system then gives no exclusive lock.
        Failed,
    };

    // `name` is what the user knows the folder's contents by; empty: the folder's path.
    FolderLock(const QString& folder, Use use, const QString& name = {});
    ~FolderLock();
    Q_DISABLE_COPY_MOVE(FolderLock)

    State GetState() const { return state_; }
    bool IsHeld() const { return state_ == State::Held; }

    // Removes the files that a transaction cut short left staged in the folder, if the lock is held: no transaction is
    // at work then. They can be as large as a project's layers, and would otherwise stay until the folder's next
    // transaction.
    void ClearAbandonedStaging() const;

private:
    State Lock(Use use, const QString& name, bool openForWriting);

    const HeldMessages held_;
    QDir folder_;
    int folderDescriptor_ = -1;
    int fileDescriptor_ = -1;
    std::pair<dev_t, ino_t> id_{};
    State state_ = State::Failed;
};

// The first failure makes every later step fail too.
class FileTransaction {
public:
    // Creates the folder if need be, waits while another process reads or writes it, and clears up after an earlier
    // transaction that was cut short. Where the file system has no locks, goes on without. `name` is as for
    // FolderLock.
    explicit FileTransaction(const QString& folder, const QString& name = {});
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
    // Whether the failure was a lack of memory, the system's or that of a file's producer.
    bool RanOutOfMemory() const { return failedError_ == ENOMEM; }
    // Whether the user would not wait for another process that held the folder. Nothing was written.
    bool WasCancelled() const { return failedError_ == ECANCELED; }

private:
    bool Begin(const QString& name);
    bool MoveCommittedFiles(const QStringList& names);
    bool Fail(const QString& name = {});

    QDir folder_;
    std::optional<FolderLock> lock_;
    bool createdFolder_ = false;
    bool staging_ = false;
    bool committed_ = false;
    QStringList names_;
    QString failedPath_;
    QString failureReason_;
    int failedError_ = 0;
};

// Where to read the file that a transaction wrote to `path`.
QString CommittedPath(const QString& path);
