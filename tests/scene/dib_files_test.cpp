#include "scene/dib_files.h"

#include <algorithm>

#include <QFileInfo>
#include <QtEndian>

#include "platform/bytes.h"
#include "platform/files.h"
#include "support/memory_left.h"
#include "support/program_test.h"
#include "support/test_pictures.h"

namespace {

using DibFiles = ProgramTest;
using testing::ElementsAre;

TEST_F(DibFiles, LayersLieBottomRowFirstAndFilesStandUpright) {
    RunOtherImaging({"write", "."});
    for (const char* name : {" colour.pcx ", "COLOUR.TIF", "colour-alpha.png", "indexed.pcx"}) {
        CDIB layer;
        ASSERT_EQ(LoadImageIntoDib(layer, name, 24), DibRead::Read) << name;
        EXPECT_EQ(layer.AsQImage(), MakePicture([](int x, int y) { return TestColour(x, 6 - y); })) << name;

        ASSERT_EQ(SaveDibAsImage(layer, "by-name.png"), ImageWrite::Written);
        ASSERT_EQ(SaveDibAsImage(layer, "by-type.png", ImageFileType::Pcx), ImageWrite::Written);
        EXPECT_EQ(LargestDifference(QImage("by-name.png"), MakePicture(TestColour)), 0);
        EXPECT_EQ(ImgFileType("by-type.png"), ImageFileType::Pcx);
        EXPECT_EQ(ImgReadFile("by-type.png").picture, MakePicture(TestColour));
    }
}

TEST_F(DibFiles, GreyLayersTakeIndicesAsTheyAreAndColoursByTheirMean) {
    RunOtherImaging({"write", "."});
    // The top right pixel has the index 12 and the colour 228, 0, 166.
    const std::pair<const char*, int> cases[] = {
        {"indexed.pcx", 12}, {"indexed.tif", 12}, {"colour.pcx", 131}, {"grey.tif", 166}, {"grey-16.tif", 166}};
    for (const auto& [name, level] : cases) {
        CDIB layer;
        ASSERT_EQ(LoadImageIntoDib(layer, name, 8), DibRead::Read) << name;
        EXPECT_EQ(layer.bitsPerPixel(), 8);
        EXPECT_EQ(*layer.Texel(12, 6), level) << name;
    }
}

TEST_F(DibFiles, FailedLoadIsReportedAndLeavesTheLayer) {
    CDIB layer;
    ASSERT_TRUE(ImgGetDib(MakePicture(TestColour), 24, layer));
    const CDIB before = layer;
    WriteFile("short.pcx", EncodeDib(layer, ImageFileType::Pcx).contents->chopped(5));
    for (const char* name : {"short.pcx", "  ", "missing.pcx"}) {
        EXPECT_EQ(LoadImageIntoDib(layer, name, 24), DibRead::Unreadable);
    }
    EXPECT_EQ(layer, before);
    EXPECT_THAT(user.messages, ElementsAre("short.pcx  -  file load error.\nPossibly corrupt or missing file.",
                                           "missing.pcx  -  file load error.\nPossibly corrupt or missing file."));
}

// A layer's own file, and one of the imaging library's, each read at a size that is asked for and one that is not,
// with and without the memory that decoding it takes. A lack of memory is not the file's fault, and is left to the
// caller to tell; neither failure makes the picture that a header declares.
TEST_F(DibFiles, ALayerIsReadOnlyAtItsSizeAndIntoTheMemoryThatIsLeft) {
    CDIB layer;
    ASSERT_TRUE(ImgGetDib(MakePicture(TestColour), 24, layer));
    const CDIB before = layer;
    ASSERT_EQ(SaveDibAsImage(layer, "layer.pcx"), ImageWrite::Written);
    ASSERT_EQ(SaveDibAsImage(layer, "layer.tif"), ImageWrite::Written);
    // Its header claims a picture of 4096 by 4096 (the right and bottom edges at bytes 8 and 10, the bytes of a line at
    // 66), and it is long enough for one that packs well.
    QByteArray vast = ReadWholeFile("layer.pcx").value().first(128);
    const auto put = [&vast](int offset, std::uint16_t value) { qToLittleEndian(value, vast.data() + offset); };
    put(8, 4095);
    put(10, 4095);
    put(66, 4096);
    WriteFile("vast.pcx", vast + QByteArray(2 << 20, 0));

    const qint64 bytes = CDIB::ByteCountFor(layer.Bounds().size(), 24);
    // The layer's file and its picture are each held; the vast file is, but its picture of 48 MB is not.
    const qint64 layerFile = QFileInfo("layer.pcx").size();
    const qint64 layerRoom = std::max(bytes, layerFile);
    constexpr qint64 kVastFileRoom = 4 << 20;
    struct Case {
        const char* name;
        std::optional<QSize> size;
        qint64 memoryLeft;
        DibRead read;
    };
    const Case cases[] = {
        {"layer.pcx", layer.Bounds().size(), layerRoom, DibRead::Read},
        {"layer.pcx", QSize(layer.width(), layer.height() + 1), layerRoom, DibRead::Unreadable},
        {"layer.pcx", {}, layerFile - 1, DibRead::OutOfMemory},
        {"vast.pcx", layer.Bounds().size(), kVastFileRoom, DibRead::Unreadable},
        {"vast.pcx", {}, kVastFileRoom, DibRead::OutOfMemory},
        {"vast.pcx", {}, (2 << 20) + 127, DibRead::OutOfMemory},
        {"layer.tif", layer.Bounds().size(), 1 << 20, DibRead::Read},
        {"layer.tif", QSize(1, 1), 1 << 20, DibRead::Unreadable},
        {"layer.tif", {}, bytes, DibRead::OutOfMemory},
    };
    for (const Case& test : cases) {
        const MemoryLeft left(kMemoryReserve + test.memoryLeft);
        CDIB read = before;
        EXPECT_EQ(LoadImageIntoDib(read, test.name, 24, kMaxImageFileBytes, test.size), test.read) << test.name;
        EXPECT_EQ(read, before) << test.name;
        const QStringList messages = std::exchange(user.messages, {});
        EXPECT_EQ(messages.size(), test.read == DibRead::Unreadable ? 1 : 0) << test.name;
    }
}

// A BMP file with a black palette, whose stored rows are filled with 0, 1, 2 and so on.
struct Bmp {
    int width = 32;
    int height = 32;
    int bits = 8;
    bool core = false;
    std::uint32_t coloursUsed = 0;
    std::int64_t offsetError = 0;

    QByteArray Contents() const {
        const int offset = 14 + (core ? 12 : 40) + (bits == 8 ? 256 * (core ? 3 : 4) : 0);
        ByteWriter file;
        file.WriteField("BM", 10, 2);
        file.Write<std::uint32_t>(offset + offsetError);
        file.Write<std::uint32_t>(core ? 12 : 40);
        for (const int side : {width, height}) core ? file.Write<std::int16_t>(side) : file.Write<std::int32_t>(side);
        file.Write<std::uint16_t>(1);
        file.Write<std::uint16_t>(bits);
        file.WriteZeros(16);
        file.Write<std::uint32_t>(coloursUsed);
        file.WriteZeros(offset - file.Size());
        for (int row = 0; row < 64; ++row) file.WriteBytes(QByteArray(32 * bits / 8, static_cast<char>(row)));
        return file.Bytes();
    }
};

TEST_F(DibFiles, BrushKeepsTheIndicesBottomRowFirst) {
    for (const Bmp& bmp : {Bmp{}, Bmp{.core = true}, Bmp{.height = -32}}) {
        CDIB brush;
        ASSERT_TRUE(brush.LoadBrushBmp(bmp.Contents()));
        EXPECT_EQ(brush.Bounds(), QRect(0, 0, 32, 32));
        EXPECT_EQ(*brush.Texel(31, 1), bmp.height > 0 ? 1 : 30);
    }
}

TEST_F(DibFiles, BrushOfAnotherSizeOrDepthIsRefused) {
    for (const Bmp& bmp : {Bmp{.bits = 24}, Bmp{.height = 64}}) {
        CDIB image;
        EXPECT_TRUE(image.ReadBmp(bmp.Contents()));
        EXPECT_EQ(image.bitsPerPixel(), bmp.bits);
        EXPECT_FALSE(image.LoadBrushBmp(bmp.Contents()));
    }
    EXPECT_EQ(user.messages, QStringList(2, "Sorry,  can only load 32 x 32 x 8bit brushes."));
}

TEST_F(DibFiles, BmpIsCheckedAgainstItsFile) {
    const Bmp damaged[] = {{.width = 0},         {.width = 16385},    {.height = INT_MIN},        {.height = 65},
                           {.coloursUsed = 257}, {.offsetError = -1}, {.offsetError = 0xF0000000}};
    CDIB image;
    for (const Bmp& bmp : damaged) EXPECT_FALSE(image.ReadBmp(bmp.Contents())) << &bmp - damaged;
    EXPECT_FALSE(image.ReadBmp(Bmp().Contents().replace(0, 2, "MB")));
    EXPECT_TRUE(image.IsEmpty());
}

}  // namespace
