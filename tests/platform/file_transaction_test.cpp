/*
 * Saves groups of files through a transaction that stages new contents with Add and puts them in
 * place with Commit, so that a reader finds either all the old files or all the new ones. The
 * tests stop it at different points, by a failed add, a killed process or a blocked rename, and
 * check both the contents and what is left in the folder. Others hold the folder's lock as another
 * program would, and follow the waiting, cancelling and messages through the simulated user.
 */
#include "platform/file_transaction.h"

#include <sys/wait.h>
#include <unistd.h>

#include "platform/files.h"
#include "support/other_program_lock.h"
#include "support/program_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FileTransactionTest : public ProgramTest {
protected:
    FileTransactionTest() {
        WriteFile("a", "old a");
        WriteFile("b", "old b");
    }

    static bool AddBoth(FileTransaction& transaction) {
        return transaction.Add("a", "new a") && transaction.Add("b", "new b");
    }

    // After a commit that stopped halfway, the committed contents may still lie in staging, and
    // CommittedPath leads there. Tests that want the file in its final place call ReadWholeFile
    // directly.
    static QByteArray Read(const QString& name) { return ReadWholeFile(CommittedPath(name)).value_or("missing"); }
    // Beside the lock file, which stays.
    static QStringList Entries() {
        // Hidden entries are listed because the staging folder's name starts with a dot; a
        // leftover would otherwise go unnoticed.
        QStringList entries = QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        entries.removeAll(".velmaris-lock");
        return entries;
    }
};

TEST_F(FileTransactionTest, NothingChangesBeforeTheCommitAndPermissionsOutliveIt) {
    ASSERT_TRUE(QFile::setPermissions("a", QFile::ReadOwner | QFile::WriteOwner));
    // Read back instead of reusing the flags set above, since Qt also reports flags for the
    // current user.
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
    // A folder of that name cannot be replaced by a file, so adding c fails and the commit must
    // then refuse a and b too.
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
        // _exit runs no destructors, so the staged files stay behind as they would after a kill.
        _exit(AddBoth(transaction));
    } else {
        waitpid(child, nullptr, 0);
    }
    // The two files and the staging folder of the child.
    EXPECT_EQ(Entries().size(), 3);
    EXPECT_EQ(Read("a"), "old a");

    FileTransaction next(".");
    ASSERT_TRUE(next.Add("a", "next a") && next.Commit());
    // Only a changes: the b that the child staged was never committed and must not slip in with
    // this commit.
    EXPECT_EQ(Read("a") + Read("b"), "next aold b");
    EXPECT_THAT(Entries(), ElementsAre("a", "b"));
}

TEST_F(FileTransactionTest, ACommitThatStopsBetweenRenamesReadsWholeAndIsFinishedLater) {
    {
        FileTransaction transaction(".");
        ASSERT_TRUE(transaction.Add("a", "new a") && transaction.Add("c", "new c") && transaction.Add("b", "new b"));
        // The folder appears after c was staged, so the commit replaces a, fails at c and never
        // reaches b. It is removed again below so that the commit can be finished later.
        QDir().mkdir("c");
        EXPECT_FALSE(transaction.Commit());
        QDir().rmdir("c");
    }
    EXPECT_EQ(ReadWholeFile("b"), "old b");
    EXPECT_EQ(Read("a") + Read("b") + Read("c"), "new anew bnew c");

    { const FileTransaction abandoned("."); }
    // Merely opening a transaction on the folder finished the earlier commit, though nothing was
    // added to it.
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
    // This commit needs the staged file, so it would fail if the call above had cleared it.
    ASSERT_TRUE(working.Commit());
    EXPECT_EQ(Read("a"), "new a");
}

TEST_F(FileTransactionTest, ASecondTransactionLeavesTheFirstAlone) {
    FileTransaction first(".");
    ASSERT_TRUE(AddBoth(first));
    // The second transaction ends with this statement, and its end must not remove what the first
    // has staged.
    EXPECT_FALSE(FileTransaction(".").Add("a", "other a"));
    EXPECT_TRUE(first.Commit());
    EXPECT_EQ(Read("a"), "new a");
}

TEST_F(FileTransactionTest, ATransactionWaitsForAReaderOfAnotherProgramAndSaysSo) {
    OtherProgramLock reader(".", LOCK_SH);
    QByteArray duringTheWait;
    user.onAwait = [&] {
        duringTheWait = Read("a") + Read("b");
        // The transaction waits until the reader lets go, so the lock is released from inside the
        // wait.
        reader.LetGo();
    };
    FileTransaction transaction(".", "the project");
    ASSERT_TRUE(AddBoth(transaction) && transaction.Commit());
    EXPECT_EQ(duringTheWait, "old aold b");
    EXPECT_EQ(Read("a") + Read("b"), "new anew b");
    ASSERT_EQ(user.waits.size(), 1);
    EXPECT_TRUE(user.waits[0].startsWith("Another program is reading or saving the project, perhaps another window"));
}

// The user who will not wait for the other program has nothing written, and nothing more said. Such a program may know
// nothing of the lock file, and hold the folder itself.
TEST_F(FileTransactionTest, AWaitThatIsCancelledWritesNothing) {
    user.cancelWaits = true;
    for (const auto on : {OtherProgramLock::On::LockFile, OtherProgramLock::On::Folder}) {
        SCOPED_TRACE(on == OtherProgramLock::On::Folder ? "on the folder" : "on the lock file");
        {
            const OtherProgramLock saving(".", LOCK_EX, on);
            // A reader can share the folder with another reader, but not with a program that is
            // saving. Only a transaction has to wait in the second block.
            EXPECT_EQ(FolderLock(".", FolderLock::Use::Read).GetState(), FolderLock::State::Cancelled);
        }
        {
            const OtherProgramLock reader(".", LOCK_SH, on);
            EXPECT_EQ(FolderLock(".", FolderLock::Use::Read).GetState(), FolderLock::State::Held);
            FileTransaction transaction(".");
            EXPECT_TRUE(transaction.WasCancelled());
            // The commit is tried only after an add has failed, so this passes only if both
            // refuse.
            EXPECT_FALSE(AddBoth(transaction) || transaction.Commit());
        }
        // One wait comes from the reader in the first block and one from the transaction in the
        // second. The exchange empties the list for the next pass.
        EXPECT_EQ(std::exchange(user.waits, {}).size(), 2);
    }
    EXPECT_THAT(user.messages, IsEmpty());
    EXPECT_EQ(Read("a") + Read("b"), "old aold b");
    EXPECT_THAT(Entries(), ElementsAre("a", "b"));
}

// Another program waiting for the folder must not wait on the user. Messages that come meanwhile, as from a repaint
// during the wait, are told once it is let go.
TEST_F(FileTransactionTest, MessagesToldWhileTheFolderIsHeldAreToldOnceItIsLetGo) {
    OtherProgramLock saving(".", LOCK_EX);
    user.onAwait = [&] {
        TellUser("during the wait");
        saving.LetGo();
    };
    {
        const FolderLock lock(".", FolderLock::Use::Read);
        EXPECT_TRUE(lock.IsHeld());
        TellUser("under the lock");
        // Nothing is told yet, not even the message from the wait; both follow in order when the
        // lock's scope ends.
        EXPECT_THAT(user.messages, IsEmpty());
    }
    EXPECT_THAT(user.messages, ElementsAre("during the wait", "under the lock"));
}

// A reader that cannot open a lock file at all is not sure of its lock, and a transaction cannot go ahead. Here a lock
// file that opens only for reading still locks (see the saves' tests for a file system on which it does not).
TEST_F(FileTransactionTest, TheLockStatesFollowWhatTheLockFileCanBeOpenedFor) {
    using State = FolderLock::State;
    enum class LockFile { Plain, Folder, LinkToNothing };
    const struct {
        LockFile lockFile;
        const char* what;
        State reading;
        State transaction;
    } cases[] = {
        {LockFile::Plain, "a file", State::Held, State::Held},
        {LockFile::Folder, "a folder, which opens only for reading", State::Held, State::Held},
        {LockFile::LinkToNothing, "a link to nothing, which does not open", State::WithoutLocks, State::Failed},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // The last case may have left a folder, a file or a link. Each of these two calls removes
        // the kinds that the other cannot.
        QDir().rmdir(".velmaris-lock");
        QFile::remove(".velmaris-lock");
        if (test.lockFile == LockFile::Folder) {
            ASSERT_TRUE(QDir().mkdir(".velmaris-lock"));
        } else if (test.lockFile == LockFile::LinkToNothing) {
            ASSERT_TRUE(QFile::link("nowhere", ".velmaris-lock"));
        }
        EXPECT_EQ(FolderLock(".", FolderLock::Use::Read).GetState(), test.reading);
        EXPECT_EQ(FolderLock(".", FolderLock::Use::Transaction).GetState(), test.transaction);
        FileTransaction transaction(".");
        const bool committed = AddBoth(transaction) && transaction.Commit();
        EXPECT_EQ(committed, test.transaction == State::Held);
        if (!committed) {
            EXPECT_EQ(transaction.FailedPath(), TempPath(".velmaris-lock"));
        }
        EXPECT_EQ(Read("a") + Read("b"), committed ? "new anew b" : "old aold b");
        // A committed case has changed both files, so the next one needs the old contents back.
        WriteFile("a", "old a");
        WriteFile("b", "old b");
    }
    EXPECT_THAT(user.waits, IsEmpty());
}

// A folder that a transaction made holds nothing once the transaction ends uncommitted.
TEST_F(FileTransactionTest, AFolderMadeForNothingIsRemoved) {
    { const FileTransaction abandoned("new"); }
    // The braces above end the transaction first, since its end is what removes the folder.
    EXPECT_FALSE(QFileInfo::exists("new"));
}

}  // namespace
