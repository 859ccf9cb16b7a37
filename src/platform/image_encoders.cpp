#include "platform/image_encoders.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <new>
#include <vector>

#include <QtEndian>

#include "platform/memory.h"
#include "platform/pcx.h"

namespace {

// A coder's own state, such as a compressor's tables and windows, and what the piece may grow to past its size.
// With the rows below, a save was measured to add 2 to 3 MB to the peak for maps of 4096 to 12000 texels a side, in
// every format, against a count of 4.5 to 5.2 MB.
constexpr qint64 kCoderStateBytes = 3 << 20;
// The rows that a coder holds at once: libjpeg's eight rows of each channel on their way in and eight after the
// conversion, and libpng's row with its filtered copies, with room to spare.
constexpr qint64 kRowsHeld = 32;

constexpr int kGreyLevels = 256;
constexpr int kDotsPerInch = 72;

// Hands the file to the sink a piece at a time. After the sink has refused a piece, everything fails.
class PieceWriter {
public:
    explicit PieceWriter(const ByteSink& sink) : sink_(sink) {
        file_.Reserve(kEncodedPieceBytes + (kEncodedPieceBytes >> 2));
    }

    ByteWriter& File() { return file_; }

    template <class T>
    void BigEndian(T value) {
        file_.Write<T>(qToBigEndian(value));
    }

    // Hands on the piece once it is large enough, or whatever is left at the end.
    bool Flush(bool last = false) {
        if (!ok_ || (!last && file_.Size() < kEncodedPieceBytes)) return ok_;
        ok_ = sink_(file_.Bytes());
        file_.Clear();
        return ok_;
    }

private:
    const ByteSink& sink_;
    ByteWriter file_;
    bool ok_ = true;
};

// The samples of one channel of a row: 0 blue, 1 green, 2 red; any of them for grey.
void CopyChannel(const std::uint8_t* row, const ConstPixelRows& rows, int channel, std::uint8_t* out) {
    const int step = rows.bytesPerPixel;
    const std::uint8_t* in = row + (step == 1 ? 0 : channel);
    for (int x = 0; x < rows.width; ++x, in += step) out[x] = *in;
}

bool WriteBmp(const ConstPixelRows& rows, PieceWriter& output) {
    constexpr int kFileHeaderSize = 14;
    constexpr int kInfoHeaderSize = 40;
    const bool grey = rows.bytesPerPixel == 1;
    const qint64 stride = (qint64{rows.width} * rows.bytesPerPixel + 3) / 4 * 4;
    const qint64 offset = kFileHeaderSize + kInfoHeaderSize + (grey ? 4 * kGreyLevels : 0);
    ByteWriter& file = output.File();
    file.WriteBytes("BM");
    file.Write<std::uint32_t>(static_cast<std::uint32_t>(offset + stride * rows.height));
    file.Write<std::uint32_t>(0);
    file.Write<std::uint32_t>(static_cast<std::uint32_t>(offset));
    file.Write<std::uint32_t>(kInfoHeaderSize);
    file.Write<std::int32_t>(rows.width);
    file.Write<std::int32_t>(rows.height);  // positive: the bottom row comes first
    file.Write<std::uint16_t>(1);
    file.Write<std::uint16_t>(static_cast<std::uint16_t>(8 * rows.bytesPerPixel));
    file.Write<std::uint32_t>(0);  // not compressed
    file.Write<std::uint32_t>(static_cast<std::uint32_t>(stride * rows.height));
    file.WriteZeros(2 * 4);  // no resolution
    file.Write<std::uint32_t>(grey ? kGreyLevels : 0);
    file.Write<std::uint32_t>(grey ? kGreyLevels : 0);
    for (int level = 0; grey && level < kGreyLevels; ++level) {
        for (int i = 0; i < 3; ++i) file.Write<std::uint8_t>(static_cast<std::uint8_t>(level));
        file.Write<std::uint8_t>(0);
    }
    const qsizetype padding = static_cast<qsizetype>(stride - static_cast<qint64>(rows.RowBytes()));
    for (int y = rows.height - 1; y >= 0; --y) {
        file.WriteBytes({rows.Row(y), static_cast<qsizetype>(rows.RowBytes())});
        file.WriteZeros(padding);
        if (!output.Flush()) return false;
    }
    return output.Flush(true);
}

bool WriteTarga(const ConstPixelRows& rows, PieceWriter& output) {
    constexpr std::uint8_t kTrueColour = 2;
    constexpr std::uint8_t kGrey = 3;
    constexpr std::uint8_t kTopRowFirst = 0x20;
    ByteWriter& file = output.File();
    file.Write<std::uint8_t>(0);  // no identification
    file.Write<std::uint8_t>(0);  // no palette
    file.Write<std::uint8_t>(rows.bytesPerPixel == 1 ? kGrey : kTrueColour);
    file.WriteZeros(5 + 4);  // no palette, and the origin at 0, 0
    file.Write<std::uint16_t>(static_cast<std::uint16_t>(rows.width));
    file.Write<std::uint16_t>(static_cast<std::uint16_t>(rows.height));
    file.Write<std::uint8_t>(static_cast<std::uint8_t>(8 * rows.bytesPerPixel));
    file.Write<std::uint8_t>(kTopRowFirst);
    for (int y = 0; y < rows.height; ++y) {
        file.WriteBytes({rows.Row(y), static_cast<qsizetype>(rows.RowBytes())});
        if (!output.Flush()) return false;
    }
    return output.Flush(true);
}

// Little-endian, one strip of whole rows after another from just after the header, then the directory, whose place
// is known from the start since nothing is compressed.
bool WriteTiff(const ConstPixelRows& rows, PieceWriter& output) {
    enum Type : std::uint16_t { Short = 3, Long = 4, Rational = 5 };
    constexpr int kHeaderSize = 8;
    constexpr int kEntrySize = 12;
    constexpr int kEntries = 14;
    constexpr qint64 kStripBytes = 64 << 10;
    const bool grey = rows.bytesPerPixel == 1;
    const qint64 rowBytes = static_cast<qint64>(rows.RowBytes());
    const int rowsPerStrip = static_cast<int>(std::clamp<qint64>(kStripBytes / rowBytes, 1, rows.height));
    const int strips = (rows.height + rowsPerStrip - 1) / rowsPerStrip;
    const qint64 data = rowBytes * rows.height;
    const qint64 directory = kHeaderSize + data + data % 2;
    // The values that do not fit in an entry follow the directory.
    const qint64 bits = directory + 2 + kEntries * kEntrySize + 4;
    const qint64 resolution = bits + (grey ? 0 : 8);
    const qint64 offsets = resolution + 16;
    const qint64 counts = offsets + 4 * qint64{strips};

    ByteWriter& file = output.File();
    file.WriteBytes("II");
    file.Write<std::uint16_t>(42);
    file.Write<std::uint32_t>(static_cast<std::uint32_t>(directory));
    std::vector<std::uint8_t> rgb(rows.RowBytes());
    for (int y = 0; y < rows.height; ++y) {
        const std::uint8_t* row = rows.Row(y);
        if (!grey) {
            for (int x = 0; x < rows.width; ++x) {
                rgb[3 * x] = row[3 * x + 2];
                rgb[3 * x + 1] = row[3 * x + 1];
                rgb[3 * x + 2] = row[3 * x];
            }
            row = rgb.data();
        }
        file.WriteBytes({row, static_cast<qsizetype>(rowBytes)});
        if (!output.Flush()) return false;
    }
    file.WriteZeros(data % 2);

    const auto entry = [&file](std::uint16_t tag, Type type, qint64 count, qint64 value) {
        file.Write<std::uint16_t>(tag);
        file.Write<std::uint16_t>(type);
        file.Write<std::uint32_t>(static_cast<std::uint32_t>(count));
        file.Write<std::uint32_t>(static_cast<std::uint32_t>(value));
    };
    const int samples = rows.bytesPerPixel;
    file.Write<std::uint16_t>(kEntries);
    entry(256, Long, 1, rows.width);
    entry(257, Long, 1, rows.height);
    entry(258, Short, samples, grey ? 8 : bits);
    entry(259, Short, 1, 1);             // not compressed
    entry(262, Short, 1, grey ? 1 : 2);  // black is 0; or red, green, blue
    entry(273, Long, strips, strips == 1 ? kHeaderSize : offsets);
    entry(274, Short, 1, 1);  // the top row first, as stored
    entry(277, Short, 1, samples);
    entry(278, Long, 1, rowsPerStrip);
    entry(279, Long, strips, strips == 1 ? data : counts);
    entry(282, Rational, 1, resolution);
    entry(283, Rational, 1, resolution + 8);
    entry(284, Short, 1, 1);  // samples of a pixel together
    entry(296, Short, 1, 2);  // in inches
    file.Write<std::uint32_t>(0);
    if (!grey) {
        for (int i = 0; i < 4; ++i) file.Write<std::uint16_t>(i < 3 ? 8 : 0);
    }
    for (int i = 0; i < 2; ++i) {
        file.Write<std::uint32_t>(kDotsPerInch);
        file.Write<std::uint32_t>(1);
    }
    for (int strip = 0; strips > 1 && strip < strips; ++strip) {
        file.Write<std::uint32_t>(static_cast<std::uint32_t>(kHeaderSize + rowBytes * rowsPerStrip * strip));
        if (!output.Flush()) return false;
    }
    for (int strip = 0; strips > 1 && strip < strips; ++strip) {
        const int stripRows = std::min(rowsPerStrip, rows.height - strip * rowsPerStrip);
        file.Write<std::uint32_t>(static_cast<std::uint32_t>(rowBytes * stripRows));
        if (!output.Flush()) return false;
    }
    return output.Flush(true);
}

// Big-endian, with no layers: the channels one after another, each row by row.
bool WritePhotoshop(const ConstPixelRows& rows, PieceWriter& output) {
    constexpr std::uint16_t kGreyMode = 1;
    constexpr std::uint16_t kRgbMode = 3;
    const bool grey = rows.bytesPerPixel == 1;
    output.File().WriteBytes("8BPS");
    output.BigEndian<std::uint16_t>(1);
    output.File().WriteZeros(6);
    output.BigEndian<std::uint16_t>(static_cast<std::uint16_t>(rows.bytesPerPixel));
    output.BigEndian<std::uint32_t>(static_cast<std::uint32_t>(rows.height));
    output.BigEndian<std::uint32_t>(static_cast<std::uint32_t>(rows.width));
    output.BigEndian<std::uint16_t>(8);
    output.BigEndian<std::uint16_t>(grey ? kGreyMode : kRgbMode);
    // No colour table, no resources, no layers, and raw samples.
    output.File().WriteZeros(3 * 4 + 2);
    std::vector<std::uint8_t> samples(rows.width);
    for (int channel = rows.bytesPerPixel - 1; channel >= 0; --channel) {
        for (int y = 0; y < rows.height; ++y) {
            CopyChannel(rows.Row(y), rows, channel, samples.data());
            output.File().WriteBytes({samples.data(), rows.width});
            if (!output.Flush()) return false;
        }
    }
    return output.Flush(true);
}

// PackBits: a header n from 0 to 127 comes before n + 1 plain bytes; one from 129 to 255 before a byte that is
// repeated 257 - n times.
void PackBits(const std::uint8_t* in, int size, ByteWriter& out) {
    constexpr int kLongest = 128;
    constexpr int kShortestRun = 3;
    int plain = 0;
    const auto flushPlain = [&](int end) {
        if (plain == 0) return;
        out.Write<std::uint8_t>(static_cast<std::uint8_t>(plain - 1));
        out.WriteBytes({in + end - plain, plain});
        plain = 0;
    };
    for (int i = 0; i < size;) {
        int run = 1;
        while (i + run < size && run < kLongest && in[i + run] == in[i]) ++run;
        if (run >= kShortestRun) {
            flushPlain(i);
            out.Write<std::uint8_t>(static_cast<std::uint8_t>(257 - run));
            out.Write<std::uint8_t>(in[i]);
            i += run;
            continue;
        }
        for (const int end = i + run; i < end; ++i) {
            ++plain;
            if (plain == kLongest) flushPlain(i + 1);
        }
    }
    flushPlain(size);
}

// The layout of a PICT file's rows of direct pixels. The published one gives a packed row's length in two bytes when
// the pixel map's rows are longer than 250 bytes, and leaves rows shorter than 8 bytes unpacked; the imaging library
// that reads PICT files here goes instead by how many bytes a row of its planes has, planes × width, and by 200 and 8,
// and reads that many bytes of an unpacked row. With red, green and blue alone the two disagree at widths 1, 2 and 63
// to 66; with an opaque alpha plane before them they agree there, so those widths have four planes and all others
// three.
struct PictRows {
    int rowBytes = 0;  // of the pixel map
    int planes = 0;
    bool packed = false;
    bool wordCounts = false;

    explicit PictRows(int width) : rowBytes(4 * width) {
        constexpr int kLongestByteCountRow = 250;
        constexpr int kShortestPackedRow = 8;
        constexpr int kLibraryLongestByteCountRow = 200;
        packed = rowBytes >= kShortestPackedRow;
        wordCounts = rowBytes > kLongestByteCountRow;
        const auto agrees = [&](int count) {
            const int libraryBytes = count * width;
            // An unpacked row is as long as the pixel map says in the one, and as its planes in the other.
            const bool samePacking = packed ? libraryBytes >= kShortestPackedRow : libraryBytes == rowBytes;
            return samePacking && (libraryBytes > kLibraryLongestByteCountRow) == wordCounts;
        };
        planes = agrees(3) ? 3 : 4;
    }
};

// Version 2, one pixel map of 32 bits a pixel, each row's red, green and blue (after an opaque alpha where PictRows
// asks for one) packed one after another.
bool WritePict(const ConstPixelRows& rows, PieceWriter& output) {
    constexpr int kBlankHeader = 512;
    constexpr std::uint16_t kPixelMapFlag = 0x8000;
    constexpr std::uint16_t kUnpacked = 1;
    constexpr std::uint16_t kPackedByPlane = 4;
    constexpr std::uint8_t kOpaque = 0xFF;
    if (rows.width > kMaxPictWidth) return false;
    const PictRows layout(rows.width);
    const std::uint32_t fixedDpi = std::uint32_t{kDotsPerInch} << 16;
    const auto frame = [&] {
        for (const int side : {0, 0, rows.height, rows.width}) output.BigEndian<std::uint16_t>(side);
    };
    ByteWriter& file = output.File();
    file.WriteZeros(kBlankHeader + 2);
    frame();
    for (const std::uint16_t word : {0x0011, 0x02FF, 0x0C00, 0xFFFE, 0}) output.BigEndian<std::uint16_t>(word);
    output.BigEndian<std::uint32_t>(fixedDpi);
    output.BigEndian<std::uint32_t>(fixedDpi);
    frame();
    file.WriteZeros(4);
    output.BigEndian<std::uint16_t>(0x0001);  // the clip region: the frame
    output.BigEndian<std::uint16_t>(10);
    frame();
    output.BigEndian<std::uint16_t>(0x009A);  // direct bits
    output.BigEndian<std::uint32_t>(0xFF);
    output.BigEndian<std::uint16_t>(static_cast<std::uint16_t>(kPixelMapFlag | layout.rowBytes));
    frame();
    output.BigEndian<std::uint16_t>(0);  // version
    output.BigEndian<std::uint16_t>(layout.packed ? kPackedByPlane : kUnpacked);
    output.BigEndian<std::uint32_t>(0);
    output.BigEndian<std::uint32_t>(fixedDpi);
    output.BigEndian<std::uint32_t>(fixedDpi);
    // Direct pixels of 32 bits, in planes of 8.
    for (const int word : {16, 32, layout.planes, 8}) output.BigEndian<std::uint16_t>(static_cast<std::uint16_t>(word));
    file.WriteZeros(12);
    frame();
    frame();
    output.BigEndian<std::uint16_t>(0);  // copied as it is

    // Unpacked, a row is its pixels, an alpha or unused byte and then red, green and blue: the planes of one pixel.
    std::vector<std::uint8_t> planes(static_cast<std::size_t>(layout.planes) * rows.width, kOpaque);
    std::uint8_t* const colours = planes.data() + (layout.planes - 3) * rows.width;
    ByteWriter packed;
    packed.Reserve(2 * static_cast<qsizetype>(planes.size()));
    qint64 written = 0;
    for (int y = 0; y < rows.height; ++y) {
        for (int channel = 2; channel >= 0; --channel) {
            CopyChannel(rows.Row(y), rows, channel, colours + (2 - channel) * rows.width);
        }
        packed.Clear();
        if (!layout.packed) {
            packed.WriteBytes({planes.data(), static_cast<qsizetype>(planes.size())});
        } else {
            PackBits(planes.data(), static_cast<int>(planes.size()), packed);
            if (layout.wordCounts) {
                output.BigEndian<std::uint16_t>(static_cast<std::uint16_t>(packed.Size()));
            } else {
                file.Write<std::uint8_t>(static_cast<std::uint8_t>(packed.Size()));
            }
            written += layout.wordCounts ? 2 : 1;
        }
        file.WriteBytes(packed.Bytes());
        written += packed.Size();
        if (!output.Flush()) return false;
    }
    file.WriteZeros(written % 2);
    output.BigEndian<std::uint16_t>(0x00FF);  // the end
    return output.Flush(true);
}

}  // namespace

qint64 EncodeWorkBytes(int width, int bytesPerPixel) {
    return kEncodedPieceBytes + kCoderStateBytes + kRowsHeld * width * bytesPerPixel;
}

Encoding EncodeRows(const ConstPixelRows& rows, ImageFileType type, const ByteSink& sink) {
    if (rows.width < 1 || rows.height < 1 || (rows.bytesPerPixel != 1 && rows.bytesPerPixel != 3)) {
        return Encoding::Failed;
    }
    using Writer = bool (*)(const ConstPixelRows&, PieceWriter&);
    const auto own = [&](Writer writer) {
        PieceWriter output(sink);
        return writer(rows, output) ? Encoding::Done : Encoding::Failed;
    };
    const auto encode = [&] {
        switch (type) {
        case ImageFileType::Png: return EncodePng(rows, sink);
        case ImageFileType::Jpeg: return EncodeJpeg(rows, sink);
        case ImageFileType::Pcx: return EncodePcx(rows, sink) ? Encoding::Done : Encoding::Failed;
        case ImageFileType::Bmp: return own(WriteBmp);
        case ImageFileType::Targa: return own(WriteTarga);
        case ImageFileType::Tiff: return own(WriteTiff);
        case ImageFileType::Photoshop: return own(WritePhotoshop);
        case ImageFileType::Pict: return own(WritePict);
        case ImageFileType::Unknown:
        case ImageFileType::PackedDib:
        case ImageFileType::Gif: break;
        }
        return Encoding::Failed;
    };
    // Each holds a few buffers of its own.
    Encoding result = Encoding::OutOfMemory;
    return TryAllocate([&] { result = encode(); }) ? result : Encoding::OutOfMemory;
}
