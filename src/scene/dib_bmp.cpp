// CDIB's reading of BMP files, from which brush heads are imported.
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

#include "platform/bytes.h"
#include "platform/imaging.h"
#include "platform/prompts.h"
#include "scene/dib.h"
#include "scene/dib_files.h"

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kTexelOffsetPosition = 10;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;  // later headers start like this one
constexpr int kColoursUsedPosition = kFileHeaderSize + 32;
constexpr int kMaxColours = 256;
constexpr int kBrushSide = 32;

struct BmpHeader {
    qint64 texelOffset = 0;
    int width = 0;
    int height = 0;
    bool topFirst = false;
    int bitsPerPixel = 0;
    bool compressed = false;
};

// Nothing unless the size is one that an image can have, and the colour table fits before the texels.
std::optional<BmpHeader> ReadBmpHeader(QByteArrayView contents) {
    if (ImgTypeOfContents(contents) != ImageFileType::Bmp) return std::nullopt;
    ByteReader file(contents);
    BmpHeader header;
    file.Seek(kTexelOffsetPosition);
    header.texelOffset = file.Read<std::uint32_t>();
    const auto headerSize = file.Read<std::uint32_t>();
    const bool core = headerSize == kCoreHeaderSize;
    // The fields below are read at the places of the 12-byte or the 40-byte header, so a header of
    // a size in between is refused.
    if (!core && headerSize < kInfoHeaderSize) return std::nullopt;

    header.width = core ? file.Read<std::uint16_t>() : file.Read<std::int32_t>();
    const int height = core ? file.Read<std::uint16_t>() : file.Read<std::int32_t>();
    // The lowest int has no positive counterpart, so it is raised by one before abs takes it.
    header.height = std::abs(std::max(height, -std::numeric_limits<int>::max()));
    header.topFirst = height < 0;
    file.Skip(sizeof(std::uint16_t));  // planes
    header.bitsPerPixel = file.Read<std::uint16_t>();

    // The table size when the header gives none: 256 entries at 8 bits, none at 24. A count in the
    // header replaces it.
    qint64 colours = header.bitsPerPixel <= 8 ? 1 << header.bitsPerPixel : 0;
    if (!core) {
        header.compressed = file.Read<std::uint32_t>() != 0;
        file.Seek(kColoursUsedPosition);
        if (const auto used = file.Read<std::uint32_t>(); used != 0) colours = used;
    }
    // A full table after a 40-byte header ends at 14 + 40 + 256 * 4 = 1078, and after a 12-byte
    // one at 14 + 12 + 256 * 3 = 794. The 64-bit sum cannot overflow, even with a damaged count.
    const qint64 tableEnd = kFileHeaderSize + qint64{headerSize} + colours * (core ? 3 : 4);
    const bool sound = file.Ok() && CDIB::IsValidSize(header.width, header.height) && colours <= kMaxColours &&
                       tableEnd <= header.texelOffset;
    return sound ? std::optional(header) : std::nullopt;
}

}  // namespace

bool CDIB::ReadBmp(QByteArrayView contents) {
    *this = {};
    const std::optional<BmpHeader> header = ReadBmpHeader(contents);
    if (!header) return false;
    if (header->bitsPerPixel != 8) return ImgGetDib(ImgDecode(contents), 24, *this);
    // Compressed rows cannot be copied as they stand. Dropping the palette after decoding gives
    // the indices, as the direct path below does.
    if (header->compressed) return ImgGetDib(ImgIgnorePalette(ImgDecode(contents)), 8, *this);

    ByteReader file(contents);
    file.Seek(header->texelOffset);
    // The file's length is checked before the image is created, so a short file that declares a
    // large picture costs no memory.
    if (!file.Holds(header->height, StrideFor(header->width, 8)) || !Create8Grey(header->width, header->height)) {
        return false;
    }
    for (int y = 0; y < height_; ++y) {
        // BMP rows are padded to 4 bytes just as a CDIB's are, so whole strides are copied. In a
        // top-first file of 32 rows, the first goes to row 31.
        std::ranges::copy(file.ReadBytes(Stride()), Row(header->topFirst ? height_ - 1 - y : y));
    }
    return true;
}

bool CDIB::LoadBrushBmp(QByteArrayView contents) {
    *this = {};
    // The header is read ahead of ReadBmp, so that a picture of another size or depth is refused
    // without being decoded.
    const std::optional<BmpHeader> header = ReadBmpHeader(contents);
    const bool isBrush =
        header && header->width == kBrushSide && header->height == kBrushSide && header->bitsPerPixel == 8;
    if (isBrush && ReadBmp(contents)) return true;
    TellUser("Sorry,  can only load 32 x 32 x 8bit brushes.");
    return false;
}
