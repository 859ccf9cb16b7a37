/*
 * Checks that replacing a file writes through symbolic links, and that a file is read only within
 * both the caller's size limit and the memory left.
 */
#include "platform/files.h"

#include <QDir>

#include "support/memory_left.h"
#include "support/program_test.h"

namespace {

using ReplaceFileTest = ProgramTest;

TEST_F(ReplaceFileTest, KeepsLinksAndPermissions) {
    const QString real = WriteFile("elsewhere/real", "old");
    ASSERT_TRUE(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner));
    // Read back instead of compared with the two flags just set, because Qt also reports the
    // current user's rights.
    const auto permissions = QFile::permissions(real);
    ASSERT_TRUE(QFile::link(real, "link") && QFile::link("elsewhere/absent", "dangling"));

    EXPECT_TRUE(ReplaceFile("link", "new") && ReplaceFile("dangling", "first"));
    EXPECT_EQ(ReadWholeFile(real), "new");
    EXPECT_EQ(ReadWholeFile("elsewhere/absent"), "first");
    EXPECT_EQ(QFile::permissions(real), permissions);
}

TEST_F(ReplaceFileTest, AFileIsReadOnlyIfItsReaderCouldTakeItAndItFitsInMemory) {
    constexpr qint64 kSize = 64 << 20;
    const QString path = WriteFile("sparse", "");
    ASSERT_TRUE(QFile::resize(path, kSize));  // takes no room on the disk
    EXPECT_FALSE(ReadWholeFile(path, kSize - 1));
    {
        // The file must leave the reserve, as everything that it is read for does.
        const MemoryLeft left(kMemoryReserve + kSize - 1);
        EXPECT_FALSE(ReadWholeFile(path));
    }
    // The reader's limit and the room above the reserve are both exactly the file's size here, so
    // one byte less of either is refused.
    const MemoryLeft left(kMemoryReserve + kSize);
    EXPECT_EQ(ReadWholeFile(path, kSize)->size(), kSize);
}

}  // namespace
