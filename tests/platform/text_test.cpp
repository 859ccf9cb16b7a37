/*
 * Checks how text is decoded, cut to a number of bytes and read as numbers.
 */
#include "platform/text.h"

#include <climits>

#include "support/program_test.h"

TEST(Text, DecodesUtf8AndFallsBackToLatin1) {
    EXPECT_EQ(DecodeText("Gr\xC3\xBCn"), QString("Grün"));
    EXPECT_EQ(DecodeText("Gr\xFCn"), QString("Grün"));
    EXPECT_EQ(DecodeText("Caf\xE9"), QString("Café"));  // would be the start of a longer UTF-8 character
}

TEST(Text, IsNeverCutInsideACharacter) {
    // The ü takes two bytes, so a limit of 3 would split it and the whole character is dropped.
    EXPECT_EQ(EncodeText("Grün", 3), "Gr");
    EXPECT_EQ(EncodeText("Grün", 4), "Gr\xC3\xBC");
}

TEST(Text, ReadsTheNumberThatItStartsWith) {
    // Integers out of range stop at the nearest limit instead of wrapping.
    const std::pair<QString, int> integers[] = {
        {" -12px", -12}, {"+7", 7}, {"x1", 0}, {"", 0}, {"99999999999999999999999", INT_MAX}, {"-3000000000", INT_MIN}};
    for (const auto& [text, value] : integers) EXPECT_EQ(ParseInteger(text), value) << text.toStdString();

    // A comma counts as the decimal point; NaN and overflow give 0, so the result stays finite.
    const std::pair<QString, double> reals[] = {{"1.5x", 1.5}, {" 1,5", 1.5}, {"-.25", -0.25},
                                                {"3.", 3},     {"nan", 0},    {"1e999", 0}};
    for (const auto& [text, value] : reals) EXPECT_EQ(ParseReal(text), value) << text.toStdString();
}
