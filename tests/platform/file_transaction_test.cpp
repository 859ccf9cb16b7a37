#include "platform/file_transaction.h"

#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <thread>

#include <QRegularExpression>

#include "platform/files.h"
#include "support/program_test.h"

namespace {

using testing::ElementsAre;

class FileTransactionTest : public ProgramTest {
protected:
    FileTransactionTest() {
        WriteFile("a", "old a");
        WriteFile("b", "old b");
    }

    static bool AddBoth(FileTransaction& transaction) {
        return transaction.Add("a", "new a") && transaction.Add("b", "new b");
    }

    static QByteArray Read(const QString& name) { return ReadWholeFile(CommittedPath(name)).value_or("missing"); }
    static QStringList Entries() { return QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }
};

TEST_F(FileTransactionTest, NothingChangesBeforeTheCommitAndPermissionsOutliveIt) {
    ASSERT_TRUE(QFile::setPermissions("a", QFile::ReadOwner | QFile::WriteOwner));
    const auto permissions = QFile::permissions("a");
    FileTransaction transaction(".");
    ASSERT_TRUE(AddBoth(transaction));
    EXPECT_EQ(Read("a") + Read("b"), "old aold b");
    ASSERT_TRUE(transaction.Commit());
    EXPECT_EQ(Read("a") + Read("b"), "new anew b");
    EXPECT_THAT(Entries(), ElementsAre("a", "b"));
    EXPECT_EQ(QFile::permissions("a"), permissions);
}

TEST_F(FileTransactionTest, AFileThatCannotBeReplacedStopsAllOfThem) {
    QDir().mkdir("c");
    {
        FileTransaction transaction(".");
        EXPECT_TRUE(AddBoth(transaction));
        EXPECT_FALSE(transaction.Add("c", "new c"));
        EXPECT_FALSE(transaction.Commit());
        EXPECT_EQ(transaction.FailedPath(), TempPath("c"));
    }
    EXPECT_EQ(Read("a"), "old a");
    EXPECT_THAT(Entries(), ElementsAre("a", "b", "c"));
}

TEST_F(FileTransactionTest, WhatAKilledProcessStagedIsIgnoredAndThenCleared) {
    if (const pid_t child = fork(); child == 0) {
        FileTransaction transaction(".");
        _exit(AddBoth(transaction));
    } else {
        waitpid(child, nullptr, 0);
    }
    EXPECT_EQ(Entries().size(), 3);
    EXPECT_EQ(Read("a"), "old a");

    FileTransaction next(".");
    ASSERT_TRUE(next.Add("a", "next a") && next.Commit());
    EXPECT_EQ(Read("a") + Read("b"), "next aold b");
    EXPECT_THAT(Entries(), ElementsAre("a", "b"));
}

TEST_F(FileTransactionTest, ACommitThatStopsBetweenRenamesReadsWholeAndIsFinishedLater) {
    {
        FileTransaction transaction(".");
        ASSERT_TRUE(transaction.Add("a", "new a") && transaction.Add("c", "new c") && transaction.Add("b", "new b"));
        QDir().mkdir("c");
        EXPECT_FALSE(transaction.Commit());
        QDir().rmdir("c");
    }
    EXPECT_EQ(ReadWholeFile("b"), "old b");
    EXPECT_EQ(Read("a") + Read("b") + Read("c"), "new anew bnew c");

    { const FileTransaction abandoned("."); }
    EXPECT_EQ(ReadWholeFile("b"), "new b");
    EXPECT_THAT(Entries(), ElementsAre("a", "b", "c"));
}

TEST_F(FileTransactionTest, AbandonedStagingIsClearedButNotThatOfATransactionAtWork) {
    WriteFile(".velmaris-saving/a", "half a");
    FolderLock(".", FolderLock::Use::Read).ClearAbandonedStaging();
    EXPECT_THAT(Entries(), ElementsAre("a", "b"));

    FileTransaction working(".");
    ASSERT_TRUE(working.Add("a", "new a"));
    FolderLock(".", FolderLock::Use::Read).ClearAbandonedStaging();
    ASSERT_TRUE(working.Commit());
    EXPECT_EQ(Read("a"), "new a");
}

TEST_F(FileTransactionTest, ASecondTransactionLeavesTheFirstAlone) {
    FileTransaction first(".");
    ASSERT_TRUE(AddBoth(first));
    EXPECT_FALSE(FileTransaction(".").Add("a", "other a"));
    EXPECT_TRUE(first.Commit());
    EXPECT_EQ(Read("a"), "new a");
}

// Whether the process waits for a lock, as the system lists them.
bool WaitsForALock(pid_t process) {
    QFile locks("/proc/locks");
    return locks.open(QIODevice::ReadOnly) &&
           QString(locks.readAll())
               .contains(QRegularExpression(QString(R"(-> FLOCK +ADVISORY +WRITE +%1 )").arg(process)));
}

TEST_F(FileTransactionTest, ATransactionInAnotherProcessWaitsForAReaderToEnd) {
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    // Made before the reader, which it would otherwise share.
    const pid_t child = fork();
    if (child == 0) {
        char start = 0;
        if (read(go[0], &start, 1) != 1) _exit(2);
        FileTransaction transaction(".");
        _exit(AddBoth(transaction) && transaction.Commit() ? 0 : 1);
    }
    std::optional<FolderLock> reading(std::in_place, ".", FolderLock::Use::Read);
    EXPECT_TRUE(reading->IsHeld());
    EXPECT_EQ(write(go[1], "g", 1), 1);
    int status = 0;
    bool ended = false;
    while (!WaitsForALock(child) && !(ended = waitpid(child, &status, WNOHANG) == child)) std::this_thread::yield();
    EXPECT_FALSE(ended) << "the transaction did not wait";
    EXPECT_EQ(Read("a") + Read("b"), "old aold b");
    reading.reset();
    if (!ended) waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(Read("a") + Read("b"), "new anew b");
    close(go[0]);
    close(go[1]);
}

}  // namespace
