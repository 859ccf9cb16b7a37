/*
 * Checks the PCX coder byte by byte, and that damaged data is refused.
 */
#include "platform/pcx.h"

#include "platform/image_files.h"
#include "support/program_test.h"
#include "support/test_pictures.h"

namespace {

constexpr int kHeaderSize = 128;

// An 8-bit file without a palette, of width x height pixels.
QByteArray PcxFile(int width, int height, const char* hexData) {
    // The header comes from the real encoder; only the pixel data after it is replaced.
    const QImage blank = MakePicture([](int, int) { return Grey(0); }, QImage::Format_Grayscale8, {width, height});
    return EncodePcx(RowsOf(blank))->first(kHeaderSize) + QByteArray::fromHex(hexData);
}

TEST(Pcx, SplitsLongRunsAndEscapesHighValues) {
    const auto level = [](int x, int) { return Grey(x < 64 ? 7 : 0xBF + x - 64); };
    const QImage row = MakePicture(level, QImage::Format_Grayscale8, {67, 1});
    const QByteArray file = *EncodePcx(RowsOf(row));
    // A count byte holds at most 63, so 64 sevens become ff 07 and a lone 07. Values from c0 up
    // would look like counts and need a run of one, while bf stands as it is. The 67 bytes are
    // padded to 68 with 00, and 0c opens the palette.
    EXPECT_EQ(file.sliced(kHeaderSize, 16).toHex(' '), "ff 07 07 bf c1 c0 c1 c1 00 0c 00 00 00 01 01 01");
    EXPECT_EQ(LargestDifference(ImgDecode(file), row), 0);
}

TEST(Pcx, FollowsARunAcrossLines) {
    const QImage expected = MakePicture([](int x, int y) { return Grey(x + y == 0   ? 1
                                                                       : x + y == 4 ? 2
                                                                                    : 9); },
                                        QImage::Format_BGR888, {2, 4});
    // c0 is a run of length zero and adds nothing; c609 then gives six nines, from the first line
    // into the last.
    EXPECT_EQ(LargestDifference(ImgDecode(PcxFile(2, 4, "01 c0ff c609 02")), expected), 0);
}

TEST(Pcx, RefusesDataThatCannotFillThePicture) {
    EXPECT_FALSE(ReadPcxHeader(PcxFile(200, 200, "ff01")));
    // Four bytes are needed: the first data has three, and the second ends in a count without its
    // value.
    for (const char* data : {"010203", "010203c1"}) EXPECT_TRUE(ImgDecode(PcxFile(2, 2, data)).isNull()) << data;

    constexpr int kBytesPerLineOffset = 66;
    QByteArray narrowLines = PcxFile(4, 1, "01020304");
    narrowLines[kBytesPerLineOffset] = 2;
    EXPECT_FALSE(ReadPcxHeader(narrowLines));
}

}  // namespace
