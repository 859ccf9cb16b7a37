/*
 * Writes text as a length and UTF-8 bytes and reads it back, besides fields of fixed size and raw
 * blocks. The length takes one, three or seven bytes, whichever is the first form that can hold
 * it.
 */
#include "formats/project/archive.h"

#include "platform/text.h"

namespace {

// A length takes one byte. These values in place of it announce 16 bits, and then 32.
constexpr std::uint8_t kWordFollows = 0xFF;
constexpr std::uint16_t kLongFollows = 0xFFFF;
constexpr qsizetype kLongestWordLength = 0xFFFD;

}  // namespace

void ArchiveReader::String(QString& text) {
    qint64 length = Read<std::uint8_t>();
    if (length == kWordFollows) length = Read<std::uint16_t>();
    if (length == kLongFollows) length = Read<std::uint32_t>();
    text = DecodeText(ReadBytes(length));
}

void ArchiveReader::Field(QString& text, int size) {
    text = ReadField(size).left(size - 1);
}

void ArchiveReader::Block(std::span<std::uint8_t> bytes) {
    std::ranges::copy(ReadBytes(std::ssize(bytes)), bytes.begin());
}

void ArchiveWriter::String(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    // 255 itself announces a longer form, so it takes that form too: 300 bytes are written as 0xFF
    // and then 300 in 16 bits.
    if (bytes.size() < kWordFollows) {
        ValueAs<std::uint8_t>(bytes.size());
    } else if (bytes.size() <= kLongestWordLength) {
        Values(kWordFollows, static_cast<std::uint16_t>(bytes.size()));
    } else {
        Values(kWordFollows, kLongFollows, static_cast<std::uint32_t>(bytes.size()));
    }
    WriteBytes(bytes);
}
