/*
 * Checks the reading and writing of INI text: lookups in a Profile made from bytes, edits that
 * must keep the other lines byte for byte, structs stored as hex, and updates of a file on disk.
 */
#include "platform/profile.h"

#include <array>

#include "platform/file_stamp.h"
#include "support/program_test.h"

namespace {

TEST(Profile, ReadsValuesAsTheyAreMeant) {
    const Profile profile(
        "\xEF\xBB\xBF[ One ]\r\n"
        " Padded  =  a = b ; c \r\n"
        "Quoted=\"' x '\"\n"
        "Unpaired=\"x'\n"
        ";Comment=1\n"
        "Special A:=7\n"
        "Latin=caf\xE9\n"
        "Utf8=caf\xC3\xA9\n"
        "Empty=\n"
        "Twice=1\nTwice=2\n"
        "Long=" +
        QByteArray(300, 'x') + "\n[one]\nLate=1\n[Numbers]\nNegative=-12px\nWord=x\nEmpty=");
    // Section and key names match without regard to case or outer spaces, and the first of two
    // equal sections or keys wins. One matching pair of quotes is removed, bytes that are not
    // UTF-8 are read as Latin-1, and long values are cut to 254 characters.
    const std::pair<const char*, QString> cases[] = {
        {"PADDED", "a = b ; c"}, {"Quoted", "' x '"}, {"Unpaired", "\"x'"}, {";Comment", "absent"},
        {"Special A: ", "7"},    {"Latin", "café"},   {"Utf8", "café"},     {"Empty", ""},
        {"Twice", "1"},          {"Late", "absent"},  {"Word", "absent"},   {"Long", QString(254, u'x')},
    };
    for (const auto& [key, value] : cases) EXPECT_EQ(profile.ReadString("one", key, "absent"), value) << key;
    EXPECT_EQ(profile.ReadInt("Numbers", "Negative", 5), -12);
    // A value without leading digits reads as 0; only a missing or empty one gives the default.
    EXPECT_EQ(profile.ReadInt("Numbers", "Word", 5), 0);
    EXPECT_EQ(profile.ReadInt("Numbers", "Empty", 5), 5);
}

TEST(Profile, ChangesOnlyTheLinesThatAreWritten) {
    for (const char* lineEnd : {"\n", "\r\n"}) {
        Profile profile(QByteArray("; caf\xE9\n[A]\nKey =1\nother\n\n[B]\nKey=2").replace("\n", lineEnd));
        profile.WriteInt("a", "KEY", -3);
        // Line breaks in a value become single spaces, or the text would add a section of its own
        // to the file.
        profile.WriteString("A", "New", "x\r\n[B]\nKey=9");
        profile.WriteString("C", "Key", "é");
        EXPECT_EQ(profile.Contents(),
                  QByteArray("; caf\xE9\n[A]\nKey =-3\nother\nNew=x [B] Key=9\n\n[B]\nKey=2\n[C]\nKey=\xC3\xA9\n")
                      .replace("\n", lineEnd));
    }
}

TEST(Profile, ChecksTheLengthAndSumOfAStruct) {
    using Bytes = std::array<std::uint8_t, 2>;
    Profile profile;
    profile.WriteStruct("S", "K", Bytes{0xFE, 0x0C});
    // The last byte is the low byte of the sum: FE + 0C = 10A, hence 0A.
    EXPECT_EQ(profile.Contents(), "[S]\r\nK=FE0C0A\r\n");

    Bytes bytes{1, 2};
    // FEFE and FE0C000A have correct sums but hold one and three bytes instead of two.
    for (const char* bad : {"FE0C0B", "FEFE", "FE0C000A", "FE0C0A0", "FE0G0A", "zz0000", ""}) {
        EXPECT_FALSE(Profile(QByteArray("[S]\nK=") + bad).ReadStruct("S", "K", bytes)) << bad;
    }
    // A failed read leaves the caller's struct untouched.
    EXPECT_EQ(bytes, (Bytes{1, 2}));
    EXPECT_TRUE(profile.ReadStruct("S", "K", bytes));
    EXPECT_EQ(bytes, (Bytes{0xFE, 0x0C}));
}

using ProfileFile = ProgramTest;

TEST_F(ProfileFile, AnUpdateThatChangesNothingLeavesTheFileAsItWas) {
    const QString path = WriteFile("a.ini", "[A]\nKey=1\n");
    const std::optional<FileStamp> stamp = StampOf(path);
    ASSERT_TRUE(UpdateProfile(path, [](Profile& file) { file.WriteInt("a", "KEY", 1); }));
    EXPECT_EQ(StampOf(path), stamp);
    ASSERT_TRUE(UpdateProfile(path, [](Profile& file) { file.WriteInt("A", "Key", 2); }));
    EXPECT_EQ(ReadProfile(path).ReadInt("A", "Key", 0), 2);
}

}  // namespace
