#include "platform/files.h"

#include <QDir>

#include "support/program_test.h"

namespace {

using ReplaceFileTest = ProgramTest;

TEST_F(ReplaceFileTest, KeepsLinksAndPermissions) {
    const QString real = WriteFile("elsewhere/real", "old");
    ASSERT_TRUE(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner));
    const auto permissions = QFile::permissions(real);
    ASSERT_TRUE(QFile::link(real, "link") && QFile::link("elsewhere/absent", "dangling"));

    EXPECT_TRUE(ReplaceFile("link", "new") && ReplaceFile("dangling", "first"));
    EXPECT_EQ(ReadWholeFile(real), "new");
    EXPECT_EQ(ReadWholeFile("elsewhere/absent"), "first");
    EXPECT_EQ(QFile::permissions(real), permissions);
}

}  // namespace
