#include "platform/file_transaction.h"

#include <sys/wait.h>
#include <unistd.h>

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

}  // namespace
