#include "platform/image_files.h"

#include <limits>
#include <numeric>
#include <vector>

#include <QDir>

#include "platform/files.h"
#include "platform/imaging.h"
#include "platform/prompts.h"
#include "platform/system_memory.h"
#include "support/memory_left.h"
#include "support/program_test.h"
#include "support/test_pictures.h"

namespace {

class ImageFiles : public ProgramTest {
protected:
    // The names of the other library's files that match the pattern.
    static QStringList OtherFiles(const QString& pattern) {
        if (QDir().isEmpty()) RunOtherImaging({"write", "."});
        QStringList names = QDir().entryList({pattern}, QDir::Files);
        EXPECT_FALSE(names.empty());
        return names;
    }

    static int ToleranceOf(const QString& name) { return name.endsWith("jpg") ? 6 : 0; }
};

TEST_F(ImageFiles, ReadsWhatAnotherLibraryWrote) {
    const std::pair<const char*, QImage> families[] = {
        {"colour*", MakePicture(TestColour)},
        {"indexed*", MakePicture(TestColour)},
        {"grey*", MakePicture(TestGrey)},
        {"stripes*", MakePicture([](int x, int) { return TestColour(x, 0); })},
        {"checks*", MakePicture([](int x, int y) { return Grey((x + y) % 2 * 255); })},
    };
    for (const auto& [pattern, expected] : families) {
        for (const QString& name : OtherFiles(pattern)) {
            EXPECT_LE(LargestDifference(ImgReadFile(name).picture, expected), ToleranceOf(name)) << qPrintable(name);
        }
    }
}

TEST_F(ImageFiles, KeepsOnlyIndicesOf8Bits) {
    const QImage indices = MakePicture([](int x, int y) { return Grey(x + 13 * y); });
    for (const QString& name : OtherFiles("indexed*")) {
        EXPECT_EQ(LargestDifference(ImgIgnorePalette(ImgReadFile(name).picture), indices), 0) << qPrintable(name);
    }
    for (const QString& name : OtherFiles("checks*")) {
        EXPECT_EQ(ImgIgnorePalette(ImgReadFile(name).picture).pixel(1, 0), Grey(255)) << qPrintable(name);
    }
}

TEST_F(ImageFiles, WritesWhatAnotherLibraryReadsAtTheSameDepth) {
    const QStringList names = {"a.bmp", "a.dib", "a.tif", "a.IFF", "a.jpg", "a.pcx", "a.png", "a.psd", "png:[1]%d.tga"};
    const QStringList formats = {"BMP", "BMP", "TIFF", "TIFF", "JPEG", "PCX", "PNG", "PSD", "TGA"};
    const std::pair<QImage, QString> pictures[] = {
        {MakePicture(TestColour), "RGB"},
        {MakePicture([](int, int) { return qRgb(255, 0, 0); }), "RGB"},
        {MakePicture(TestGrey, QImage::Format_Grayscale8), "L"},
        {MakePicture([](int, int) { return Grey(255); }, QImage::Format_Grayscale8), "L"},
        // As wide as a picture may be, which the imaging library's defaults on some systems do not allow.
        {MakePicture([](int x, int y) { return qRgb(x / 64, 50 * y, 200); }, QImage::Format_BGR888, {kMaxImageSide, 2}),
         "RGB"},
    };
    for (const auto& [picture, mode] : pictures) {
        for (const QString& name : names)
            ASSERT_EQ(ImgWriteFile(picture, name), ImageWrite::Written) << qPrintable(name);
        const QStringList stored = RunOtherImaging(QStringList("read") + names);
        for (int i = 0; i < names.size(); ++i) {
            SCOPED_TRACE(qPrintable(names[i] + " " + mode));
            EXPECT_EQ(stored.value(i), formats[i] + " " + mode);
            EXPECT_LE(LargestDifference(QImage(names[i] + ".ppm"), picture), ToleranceOf(names[i]));
            EXPECT_LE(LargestDifference(ImgIgnorePalette(ImgReadFile(names[i]).picture), picture),
                      ToleranceOf(names[i]));
        }
        // The other library has no reader for PICT, whose rows are far shorter than the widest picture.
        if (picture.width() == kMaxImageSide) continue;
        ASSERT_EQ(ImgWriteFile(picture, "a.pic"), ImageWrite::Written);
        EXPECT_EQ(ImgFileType("a.pic"), ImageFileType::Pict);
        EXPECT_EQ(LargestDifference(ImgReadFile("a.pic").picture, picture), 0);
    }
}

// Every kind of file that the program writes comes back as it was written, grey or colour, at every width from the
// narrowest to the widest: rows are padded, packed and counted by their length, each format in its own way. The
// published PICT layout and the imaging library that reads PICT files here disagree on how a row's length is stored
// at some widths, the narrowest and 63 to 66 texels among them. Each row has runs and plain bytes.
TEST_F(ImageFiles, EveryKindOfFileComesBackAtEveryWidth) {
    std::vector<int> widths(80);
    std::iota(widths.begin(), widths.end(), 1);
    widths.insert(widths.end(), {127, 128, 255, 256, 1000, kMaxPictWidth});
    const auto colour = [](int x, int y) { return qRgb(x / 4 * 9 + y, (x * 13 + y * 5) % 256, x % 3 == 0 ? 200 : x); };
    for (const char* name : {"a.bmp", "a.tif", "a.jpg", "a.pcx", "a.png", "a.psd", "a.tga", "a.pic"}) {
        for (const QImage::Format format : {QImage::Format_BGR888, QImage::Format_Grayscale8}) {
            std::vector<int> sizes = widths;
            if (QString(name) != "a.pic") sizes.push_back(kMaxImageSide);
            for (const int width : sizes) {
                SCOPED_TRACE(testing::Message()
                             << name << " " << width << (format == QImage::Format_BGR888 ? "" : " grey"));
                const QImage picture = MakePicture(colour, format, {width, 3});
                ASSERT_EQ(ImgWriteFile(picture, name), ImageWrite::Written);
                const QImage read = ImgReadFile(name).picture;
                ASSERT_EQ(read.size(), picture.size());
                // A JPEG file loses detail: only the lossless formats must be exact.
                if (QString(name) == "a.jpg") continue;
                EXPECT_EQ(LargestDifference(ImgIgnorePalette(read), picture), 0);
            }
        }
    }
    WriteFile("wide.pic", "old");
    const QImage wide = MakePicture(colour, QImage::Format_BGR888, {kMaxPictWidth + 1, 1});
    EXPECT_EQ(ImgWriteFile(wide, "wide.pic"), ImageWrite::TooWide);
    EXPECT_EQ(ReadWholeFile("wide.pic"), "old");
}

// JPEG at quality 95 scales the standard luminance table to a tenth, rounded, and keeps every channel at full
// resolution (sampling 0 to the other library); Targa puts the top row first (orientation 1); nothing else is packed.
TEST_F(ImageFiles, FilesKeepTheirSettings) {
    constexpr int kStandardLuminanceRow[] = {16, 11, 10, 16, 24, 40, 51, 61};
    QString jpeg = "JPEG 0";
    for (const int step : kStandardLuminanceRow) jpeg += " " + QString::number(std::max(1, (step * 10 + 50) / 100));
    const QStringList names = {"a.jpg", "a.tga", "a.tif", "a.bmp", "grey.bmp", "grey.tga"};
    for (const QString& name : names) {
        const bool grey = name.startsWith("grey");
        ASSERT_EQ(ImgWriteFile(MakePicture(TestColour, grey ? QImage::Format_Grayscale8 : QImage::Format_BGR888), name),
                  ImageWrite::Written);
    }
    EXPECT_EQ(RunOtherImaging(QStringList("settings") + names),
              QStringList({jpeg, "TGA 1 raw", "TIFF raw", "BMP raw", "BMP raw", "TGA 1 raw"}));
}

TEST_F(ImageFiles, ReadsGifOnlyOnRequestAndOtherFormatsNever) {
    WriteFile("drawing.png", "<svg xmlns='http://www.w3.org/2000/svg' width='2' height='2'/>");
    RunOtherImaging({"write", "."});
    for (const char* name : {"other.gif", "other.ppm", "other-too-wide.png", "drawing.png", "missing.png", "."}) {
        EXPECT_TRUE(ImgReadFile(name).picture.isNull()) << name;
    }
    ASSERT_TRUE(QFile::rename("other.gif", "wood.mat"));
    EXPECT_EQ(ImgFileType("wood.mat"), ImageFileType::Gif);
    EXPECT_EQ(LargestDifference(ImgReadFile("wood.mat", GifFiles::Read).picture, MakePicture(TestColour)), 0);
}

TEST_F(ImageFiles, RefusesFilesCutShort) {
    for (const QString& name : OtherFiles("colour.*")) {
        const QByteArray contents = *ReadWholeFile(name);
        for (const qsizetype size : {qsizetype{0}, qsizetype{20}, contents.size() - 40}) {
            EXPECT_TRUE(ImgDecode(contents.first(size)).isNull()) << qPrintable(name) << " cut to " << size;
        }
    }
}

TEST_F(ImageFiles, FailedWriteLeavesTheOldFile) {
    for (const char* name : {"old.gif", "old.txt", "old"}) {
        WriteFile(name, "old");
        EXPECT_NE(ImgWriteFile(MakePicture(TestColour), name), ImageWrite::Written);
        EXPECT_NE(ImgWriteFile({}, name, ImageFileType::Png), ImageWrite::Written);
        EXPECT_EQ(ReadWholeFile(name), "old");
    }
    EXPECT_NE(ImgWriteFile(MakePicture(TestColour), "no-folder/new.png"), ImageWrite::Written);
}

// Decoding a picture takes the imaging library's picture, of 8 bytes a texel, and ours of 3, besides the file; our own
// PCX decoder takes ours alone.
TEST_F(ImageFiles, ReadsOnlyWhatFitsInTheMemoryLeft) {
    constexpr qint64 kTexels = 1024 * 1024;
    const QImage picture = MakePicture(TestColour, QImage::Format_BGR888, {1024, 1024});
    ASSERT_EQ(ImgWriteFile(picture, "map.png"), ImageWrite::Written);
    ASSERT_EQ(ImgWriteFile(picture, "map.pcx"), ImageWrite::Written);
    QByteArray padded = *ReadWholeFile("map.png");
    padded.resize(8 << 20);
    WriteFile("padded.png", padded);
    const struct {
        const char* name;
        qint64 left;
        bool fits;
    } cases[] = {
        {"map.png", 11 * kTexels - 1, false}, {"map.png", 11 * kTexels, true}, {"map.pcx", 3 * kTexels - 1, false},
        {"map.pcx", 3 * kTexels, true},       {"padded.png", 7 << 20, false},  {"padded.png", 11 * kTexels, true},
    };
    for (const auto& [name, left, fits] : cases) {
        const MemoryLeft memory(kMemoryReserve + left);
        const ImageResult read = ImgReadFile(name);
        EXPECT_EQ(read.picture.isNull(), !fits) << name << " in " << left;
        EXPECT_EQ(read.outOfMemory, !fits) << name << " in " << left;
    }
    // Writing holds a few rows and a piece of the file, however high the picture: in every format, one of 24 MB is
    // written into 8 MB, and none into 4 MB, which leaves the file that was there.
    const QImage tall = MakePicture(TestColour, QImage::Format_BGR888, {1024, 8192});
    for (const char* name : {"new.png", "new.jpg", "new.tif", "new.bmp", "new.tga", "new.psd", "new.pic", "new.pcx"}) {
        WriteFile(name, "old");
        for (const auto& [left, written] : {std::pair{4 << 20, false}, {8 << 20, true}}) {
            const MemoryLeft memory(kMemoryReserve + left);
            EXPECT_EQ(ImgWriteFile(tall, name), written ? ImageWrite::Written : ImageWrite::OutOfMemory) << name;
            EXPECT_EQ(ReadWholeFile(name) == "old", !written) << name;
        }
        EXPECT_EQ(ImgReadFile(name).picture.size(), tall.size()) << name;
    }
    EXPECT_THAT(user.messages, testing::IsEmpty());
}

// CMYK is converted as the picture is made, as the other library converts it.
TEST_F(ImageFiles, ConvertsInksAsAnotherLibraryDoes) {
    for (const QString& name : OtherFiles("inks.*")) {
        RunOtherImaging({"read", name});
        EXPECT_EQ(LargestDifference(ImgReadFile(name).picture, QImage(name + ".ppm")), 0) << qPrintable(name);
    }
}

// What decoding takes beside the file, for each texel, as measured for each kind of file: the library's picture, with
// an index for a palette or CMYK, and the larger of ours and what a coder or a conversion holds besides.
TEST_F(ImageFiles, CountsWhatEachKindOfFileTakesToDecode) {
    OtherFiles("*");
    constexpr qint64 kTexels = 13 * 7;
    const std::pair<const char*, qint64> cases[] = {
        {"colour.png", 8 + 3},
        {"inks.jpg", 8 + 2 + 3},             // converted row by row, with no second picture
        {"decode-grey.jpg", 8 + 8},          // a second picture, made by the coder
        {"grey.png", 8 + 8},                 // the same for grey samples of 8 bits or fewer
        {"checks.png", 8 + 8},               // and of one bit
        {"decode-lab.tif", 8 + 8},           // a second picture, made by the library's conversion
        {"decode-grey.psd", 8 + 2 + 8 + 2},  // a second picture, made by the coder
        {"checks.pcx", 8 + 2 + 6},           // the coder's rows
        {"colour.pic", 52},                  // the coder's own copies
    };
    for (const auto& [name, bytesPerTexel] : cases) {
        const QByteArray contents = *ReadWholeFile(name);
        for (const qint64 left : {bytesPerTexel * kTexels - 1, bytesPerTexel * kTexels}) {
            const MemoryLeft memory(kMemoryReserve + left);
            const ImageResult read = ImgReadContents(contents);
            const bool fits = left == bytesPerTexel * kTexels;
            EXPECT_EQ(read.picture.isNull(), !fits) << name << " in " << left;
            EXPECT_EQ(read.outOfMemory, !fits) << name << " in " << left;
        }
    }
}

// A lack of memory is told from a damaged file while the header is read, and while a monochrome PCX picture, which the
// library takes for its negative, is turned round.
TEST_F(ImageFiles, ALackOfMemoryAfterTheCountIsNoDamage) {
    if (HeapIsSanitised()) GTEST_SKIP() << "a failed allocation would end the process";
    OtherFiles("*");
    const QByteArray resources = *ReadWholeFile("large-resources.psd");
    EXPECT_TRUE(SucceedsWithRoomFor(8 << 20, [&] {
        const ImageResult read = ImgReadContents(resources);
        return read.picture.isNull() && read.outOfMemory;
    }));
    EXPECT_EQ(LargestDifference(ImgReadContents(resources).picture, MakePicture(TestColour)), 0);

    const QByteArray checks = *ReadWholeFile("checks.pcx");
    // Room for the count before decoding, and none after.
    const MemoryGauge previous = InstallMemoryGauge(
        [counts = 0]() mutable { return counts++ == 0 ? std::numeric_limits<std::int64_t>::max() : kMemoryReserve; });
    const ImageResult read = ImgReadContents(checks);
    InstallMemoryGauge(previous);
    EXPECT_TRUE(read.picture.isNull());
    EXPECT_TRUE(read.outOfMemory);
    EXPECT_EQ(ImgReadContents(checks).picture.pixel(1, 0), Grey(255));
}

// The imaging library's own picture of this one takes more than a gigabyte, which the limits that a system may set
// for it would not allow: only the memory left decides.
TEST_F(ImageFiles, PicturesAsLargeAsTheMemoryLeftAllowsAreWrittenAndRead) {
    constexpr int kSide = 12000;
    QImage picture(kSide, kSide, QImage::Format_BGR888);
    for (int y = 0; y < kSide; ++y) std::fill_n(picture.scanLine(y), picture.bytesPerLine(), y % 251);
    for (const char* name : {"large.tif", "large.jpg"}) {
        ASSERT_EQ(ImgWriteFile(picture, name), ImageWrite::Written) << name;
        const QImage read = ImgReadFile(name).picture;
        ASSERT_EQ(read.size(), picture.size()) << name;
        for (const int y : {0, 1, kSide / 2, kSide - 1}) {
            EXPECT_LE(LargestDifference(read.copy(0, y, kSide, 1), picture.copy(0, y, kSide, 1)), ToleranceOf(name))
                << name << " row " << y;
        }
        QFile::remove(name);
    }
}

}  // namespace
