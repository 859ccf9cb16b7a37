/*
 * Turns the file's separate planes of red, green and blue into interleaved blue, green, red pixels
 * and back. For reading, ReadPcxHeader must accept the contents first: DecodePcx relies on its
 * sizes and slices off the header unchecked, then takes from LineDecoder one line at a time with
 * all its planes. For writing, EncodePcx gathers header, coded rows and grey palette in one
 * ByteWriter, which WriteRows empties into the sink as it fills.
 */
#include "platform/pcx.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#include "platform/bytes.h"
#include "platform/image_encoders.h"
#include "platform/image_files.h"
#include "platform/memory.h"

namespace {

constexpr std::uint8_t kSignature = 0x0A;
constexpr std::uint8_t kVersion = 5;
constexpr std::uint8_t kRunLengthCoded = 1;
constexpr std::uint8_t kBitsPerPlane = 8;
constexpr int kBitsOffset = 3;
constexpr int kPlanesOffset = 65;
constexpr int kHeaderSize = 128;
constexpr int kDotsPerInch = 72;
constexpr int kColourPalette = 1;

// A byte with both top bits set counts the copies of the byte after it.
constexpr std::uint8_t kRunMark = 0xC0;
constexpr int kLongestRun = 0x3F;

constexpr std::uint8_t kPaletteMark = 0x0C;
constexpr int kPaletteColours = 256;
constexpr int kPaletteSize = 1 + 3 * kPaletteColours;

constexpr int kWordSize = sizeof(std::uint64_t);

// Copies a whole word, and returns how many of its bytes come before the first run mark. Asking byte by byte is a
// branch that noisy pictures make unpredictable.
int CopyPlainBytes(const std::uint8_t* in, std::uint8_t* out) {
    // The shift brings bit 6 under bit 7, so the mask leaves a bit only in bytes from 0xC0 up. If
    // the third byte is the first such, bit 23 is the lowest set, and 23 / 8 gives 2; with none,
    // countr_zero gives 64, hence 8. This needs the first byte in memory to be the lowest of the
    // word, as on little-endian machines.
    std::uint64_t word = 0;
    std::memcpy(&word, in, kWordSize);
    std::memcpy(out, &word, kWordSize);
    return std::countr_zero(word & word << 1 & 0x8080'8080'8080'8080) / 8;
}

// Hands out the lines of a file one by one. Some writers let a run go on into the next line.
class LineDecoder {
public:
    // The 64 spare bytes take a fill that starts on the last byte of the line.
    LineDecoder(QByteArrayView data, int lineSize)
        : in_(reinterpret_cast<const std::uint8_t*>(data.data())),
          end_(in_ + data.size()),
          line_(lineSize + kLongestRun + 1),
          lineSize_(lineSize) {}

    // Null when the data ends early.
    const std::uint8_t* Next() {
        std::uint8_t* const lineEnd = line_.data() + lineSize_;
        // The surplus can be longer than a line: with lines of 10 bytes and 53 left over, this
        // line is complete without reading and 43 go on to the next. The ranges then overlap,
        // hence memmove.
        std::memmove(line_.data(), lineEnd, surplus_);
        std::uint8_t* out = line_.data() + surplus_;
        const std::uint8_t* in = in_;
        for (const std::uint8_t* const end = end_; out < lineEnd;) {
            // Strictly more than a word on both sides, so that after a copy there is still a byte
            // to read and room for it.
            if (end - in > kWordSize && lineEnd - out > kWordSize) {
                const int plain = CopyPlainBytes(in, out);
                in += plain;
                out += plain;
                if (plain == kWordSize) continue;
            }
            if (in == end) return nullptr;
            const std::uint8_t code = *in++;
            if (code < kRunMark) {
                *out++ = code;
                continue;
            }
            if (in == end) return nullptr;
            // Filling a fixed length is faster than filling the run's own; what follows overwrites the excess.
            std::memset(out, *in++, kLongestRun + 1);
            // 0xC3 keeps three of the copies; 0xC0 keeps none, yet uses up its two bytes.
            out += code & kLongestRun;
        }
        in_ = in;
        surplus_ = out - lineEnd;
        return line_.data();
    }

private:
    const std::uint8_t* in_;
    const std::uint8_t* end_;
    std::vector<std::uint8_t> line_;
    int lineSize_;
    std::ptrdiff_t surplus_ = 0;
};

// Codes `count` samples that lie `step` bytes apart into at most twice as many bytes. Returns the end of the code.
std::uint8_t* EncodeLine(const std::uint8_t* samples, int count, int step, std::uint8_t* out) {
    const int end = count * step;
    for (int start = 0, next = 0; start < end; start = next) {
        const std::uint8_t value = samples[start];
        int run = 1;
        // A run stops at 63, the most that six bits count: 100 equal samples become runs of 63 and
        // 37.
        for (next = start + step; next < end && samples[next] == value && run < kLongestRun; next += step) ++run;
        // The count is kept or overwritten without a branch, which noisy pictures would make unpredictable.
        *out = static_cast<std::uint8_t>(kRunMark | run);
        // A single 0x20 overwrites the count and takes one byte. A single 0xC5 must keep it, as
        // 0xC1 0xC5, or it would be read as a count itself.
        out += (run > 1) | (value >= kRunMark);
        *out++ = value;
    }
    return out;
}

void WriteHeader(ByteWriter& file, const ConstPixelRows& rows) {
    for (const std::uint8_t byte : {kSignature, kVersion, kRunLengthCoded, kBitsPerPlane}) {
        file.Write<std::uint8_t>(byte);
    }
    // The corners are inclusive, so a width of 640 is stored as 639; ReadPcxHeader adds the 1
    // back.
    for (const int word : {0, 0, rows.width - 1, rows.height - 1, kDotsPerInch, kDotsPerInch}) {
        file.Write<std::uint16_t>(word);
    }
    // The padding is worked out from the writer's size, so the header must be the first thing in
    // it.
    file.WriteZeros(kPlanesOffset - file.Size());
    file.Write<std::uint8_t>(rows.bytesPerPixel);
    file.Write<std::uint16_t>(rows.width + rows.width % 2);
    file.Write<std::uint16_t>(kColourPalette);
    file.WriteZeros(kHeaderSize - file.Size());
}

// Hands the lines on whenever they make a piece.
bool WriteRows(ByteWriter& file, const ConstPixelRows& rows, const ByteSink& sink) {
    // Two bytes for each sample at worst, and one for the padding.
    std::vector<std::uint8_t> code(2 * rows.width + 1);
    for (int y = 0; y < rows.height; ++y) {
        // Pixels hold blue first and the file wants red first, so the channels go backwards.
        for (int channel = rows.bytesPerPixel - 1; channel >= 0; --channel) {
            std::uint8_t* end = EncodeLine(rows.Row(y) + channel, rows.width, rows.bytesPerPixel, code.data());
            if (rows.width % 2 != 0) *end++ = 0;  // lines have an even length
            file.WriteBytes({code.data(), end});
        }
        // Looked at only between rows, so a piece can exceed the threshold by up to one coded row,
        // for which EncodePcx reserves room.
        if (file.Size() >= kEncodedPieceBytes) {
            if (!sink(file.Bytes())) return false;
            file.Clear();
        }
    }
    return true;
}

void WriteGreyPalette(ByteWriter& file) {
    file.Write<std::uint8_t>(kPaletteMark);
    for (int sample = 0; sample < 3 * kPaletteColours; ++sample) file.Write<std::uint8_t>(sample / 3);
}

}  // namespace

std::optional<PcxHeader> ReadPcxHeader(QByteArrayView contents) {
    ByteReader file(contents);
    if (file.Read<std::uint8_t>() != kSignature) return std::nullopt;
    file.Skip(sizeof kVersion);
    if (file.Read<std::uint8_t>() != kRunLengthCoded || file.Read<std::uint8_t>() != kBitsPerPlane) return std::nullopt;

    PcxHeader header;
    const int left = file.Read<std::uint16_t>();
    const int top = file.Read<std::uint16_t>();
    header.width = file.Read<std::uint16_t>() - left + 1;
    header.height = file.Read<std::uint16_t>() - top + 1;
    file.Seek(kPlanesOffset);
    header.planes = file.Read<std::uint8_t>();
    header.bytesPerLine = file.Read<std::uint16_t>();
    file.Seek(kHeaderSize);

    // At best two bytes stand for 63 samples, so a file with fewer cannot fill its picture, and is
    // turned down before anyone allocates pixels for it. One plane of 640 by 480 has 307200
    // samples and needs at least 4876 pairs.
    const qint64 samples = qint64{header.height} * header.planes * header.bytesPerLine;
    const bool sound = file.Ok() && IsValidImageSize(header.width, header.height) &&
                       (header.planes == 1 || header.planes == 3) && header.bytesPerLine >= header.width &&
                       file.Holds(samples / kLongestRun, 2);
    return sound ? std::optional(header) : std::nullopt;
}

// Looks at neither signature nor coding, and ReadPcxHeader refuses such files for their bits per
// plane.
bool IsMonochromePcx(QByteArrayView contents) {
    return contents.size() >= kHeaderSize && contents[kBitsOffset] == 1 && contents[kPlanesOffset] == 1;
}

bool DecodePcx(QByteArrayView contents, const PcxHeader& header, const PixelRows& rows) {
    // All the planes make one decoder line, so a run may cross from one plane into the next.
    // Padding after each plane is decoded but not copied.
    LineDecoder lines(contents.sliced(kHeaderSize), header.planes * header.bytesPerLine);
    for (int y = 0; y < rows.height; ++y) {
        const std::uint8_t* line = lines.Next();
        if (!line) return false;
        std::uint8_t* out = rows.Row(y);
        if (header.planes == 1) {
            std::copy_n(line, rows.width, out);
            continue;
        }
        const std::uint8_t* green = line + header.bytesPerLine;
        const std::uint8_t* blue = green + header.bytesPerLine;
        for (int x = 0, width = rows.width; x < width; ++x) {
            *out++ = blue[x];
            *out++ = green[x];
            *out++ = line[x];
        }
    }
    return true;
}

QList<QRgb> ReadPcxPalette(QByteArrayView contents) {
    ByteReader file(contents);
    file.Seek(contents.size() - kPaletteSize);
    // The palette is known only by its mark 769 bytes before the end, which must not fall inside
    // the header.
    const bool stored = file.Position() >= kHeaderSize && file.Read<std::uint8_t>() == kPaletteMark;

    QList<QRgb> palette;
    for (int index = 0; index < kPaletteColours; ++index) {
        const QByteArrayView colour = file.ReadBytes(3);
        palette << (stored ? qRgb(colour[0], colour[1], colour[2]) : qRgb(index, index, index));
    }
    return palette;
}

qint64 MaxPcxBytes(int width, int height, int bytesPerPixel) {
    // Widened before multiplying, so that large pictures do not overflow an int.
    const qint64 line = 2 * qint64{width + width % 2};
    return kHeaderSize + line * bytesPerPixel * height + kPaletteSize;
}

bool EncodePcx(const ConstPixelRows& rows, const ByteSink& sink) {
    ByteWriter file;
    file.Reserve(kEncodedPieceBytes + MaxPcxBytes(rows.width, 1, rows.bytesPerPixel));
    WriteHeader(file, rows);
    if (!WriteRows(file, rows, sink)) return false;
    if (rows.bytesPerPixel == 1) WriteGreyPalette(file);
    // Sends what is left since the last full piece, palette included.
    return sink(file.Bytes());
}

std::optional<QByteArray> EncodePcx(const ConstPixelRows& rows) {
    QByteArray contents;
    const auto keep = [&](QByteArrayView piece) {
        contents.append(piece);  // std::bad_alloc when it cannot
        return true;
    };
    // The sink that keeps the pieces never refuses, so only a lack of memory can fail here.
    return TryAllocate([&] { (void)EncodePcx(rows, keep); }) ? std::optional(contents) : std::nullopt;
}
