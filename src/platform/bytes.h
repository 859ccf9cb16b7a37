// Reading and writing binary formats. The reader never leaves its input, whatever the input claims.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

#include <QByteArray>
#include <QString>

static_assert(std::endian::native == std::endian::little, "arrays are copied to and from files as they lie in memory");

template <class T>
concept Scalar = (std::is_arithmetic_v<T> || std::is_enum_v<T>)&&!std::is_same_v<T, bool>;

// A read past the end yields zeros and fails the reader for good, so a run of reads needs one check of Ok() after it.
class ByteReader {
public:
    explicit ByteReader(QByteArrayView bytes, std::endian order = std::endian::little) : bytes_(bytes), order_(order) {}

    bool Ok() const { return ok_; }
    void Fail();
    qsizetype Position() const { return position_; }
    qsizetype Remaining() const { return bytes_.size() - position_; }
    bool AtEnd() const { return Remaining() == 0; }
    // Whether `count` elements of `elementSize` bytes are left. Ask before allocating for a count from the input.
    bool Holds(qint64 count, qint64 elementSize) const { return count >= 0 && count <= Remaining() / elementSize; }

    void Seek(qint64 position);
    void Skip(qint64 count) { ReadBytes(count); }
    // A view into the input; empty on failure.
    QByteArrayView ReadBytes(qint64 count);
    // A reader of the next `count` bytes alone.
    ByteReader ReadBlock(qint64 count);
    // A NUL-padded text field of `size` bytes.
    QString ReadField(qint64 size);
    // Text up to a NUL, which is consumed.
    QString ReadTerminated();

    template <Scalar T>
    T Read() {
        std::array<char, sizeof(T)> raw{};
        const QByteArrayView bytes = ReadBytes(sizeof(T));
        std::copy(bytes.begin(), bytes.end(), raw.begin());
        if (order_ != std::endian::native) std::reverse(raw.begin(), raw.end());
        return std::bit_cast<T>(raw);
    }

    // Fills `values` at its present size.
    template <Scalar T>
    void ReadArray(std::vector<T>& values) {
        if (order_ != std::endian::native) {
            for (T& value : values) value = Read<T>();
        } else if (const QByteArrayView bytes = ReadBytes(values.size() * sizeof(T)); !bytes.empty()) {
            std::memcpy(values.data(), bytes.data(), bytes.size());
        }
    }

private:
    QByteArrayView bytes_;
    std::endian order_;
    qsizetype position_ = 0;
    bool ok_ = true;
};

// Takes the next piece of data that is made piece by piece, so that no more than a piece is held at a time. False when
// it cannot, which ends the data.
using ByteSink = std::function<bool(QByteArrayView piece)>;

// Builds little-endian data in memory.
class ByteWriter {
public:
    const QByteArray& Bytes() const { return bytes_; }
    qsizetype Size() const { return bytes_.size(); }
    // Keeps the room, for the next piece.
    void Clear() { bytes_.resize(0); }

    void Reserve(qsizetype size) { bytes_.reserve(size); }
    void WriteBytes(QByteArrayView bytes) { bytes_.append(bytes); }
    void WriteZeros(qsizetype count) { bytes_.append(count, '\0'); }
    void PadTo(qsizetype size) { WriteZeros(size - Size()); }
    // A NUL-padded field of `size` bytes that holds at most `maxTextBytes` of text.
    void WriteField(const QString& text, qsizetype size, qsizetype maxTextBytes);

    // The width is always spelt out at the call: Write<std::int16_t>(value).
    template <Scalar T>
    void Write(std::type_identity_t<T> value) {
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    template <Scalar T>
    void WriteArray(const std::vector<T>& values) {
        bytes_.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
    }

private:
    QByteArray bytes_;
};
