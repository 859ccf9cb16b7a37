/*
 * Checks how a bare name is taken from a path in any style, and how a path is matched to an
 * existing file.
 */
#include "platform/paths.h"

#include "support/program_test.h"

using Paths = ProgramTest;

TEST_F(Paths, AFileNameCannotLeadOutOfItsFolder) {
    // Backslashes, slashes and colons all end a folder part, and a last part of ".." gives an
    // empty name.
    const std::pair<QString, QString> cases[] = {
        {"C:\\maps\\wood.tga", "wood.tga"}, {"../../wood.tga", "wood.tga"}, {"Images:wood", "wood"}, {"maps/..", ""}};
    for (const auto& [path, name] : cases) EXPECT_EQ(FileNameOf(path), name);
}

TEST_F(Paths, TheExactNameWinsAndCaseIsIgnoredAfterThat) {
    const QString lower = WriteFile("Maps/wood.png", "");
    const QString upper = WriteFile("Maps/WOOD.png", "");
    const QString stone = WriteFile("Maps/stone.png", "");

    EXPECT_EQ(FindFile(TempPath("maps\\wood.png")), lower);
    EXPECT_EQ(FindFile(TempPath("maps\\WOOD.png")), upper);
    EXPECT_EQ(FindFile(TempPath("MAPS/STONE.PNG")), stone);
    // A folder is no match, even under its exact name.
    EXPECT_EQ(FindFile(TempPath("Maps")), std::nullopt);
    EXPECT_EQ(FindFile(TempPath("Maps/moss.png")), std::nullopt);
}
