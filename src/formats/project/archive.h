// A reader and a writer with the same functions, so that each record of a project is laid out once, in a template that
// takes either of them.
#pragma once

#include <span>

#include "platform/bytes.h"

class ArchiveReader : public ByteReader {
public:
    using ByteReader::ByteReader;

    // Each at the width of its type.
    template <Scalar... T>
    void Values(T&... values) {
        ((values = Read<T>()), ...);
    }

    // A value that has another type in the file than in memory.
    template <Scalar Stored, class T>
    void ValueAs(T& value) {
        value = static_cast<T>(Read<Stored>());
    }

    // A length, then the text.
    void String(QString& text);
    // Room for `size` bytes of which at least the last is NUL.
    void Field(QString& text, int size);
    void Block(std::span<std::uint8_t> bytes);
    void Reserved(int size) { Skip(size); }
};

class ArchiveWriter : public ByteWriter {
public:
    template <Scalar... T>
    void Values(T... values) {
        (Write<T>(values), ...);
    }

    template <Scalar Stored, class T>
    void ValueAs(T value) {
        Write<Stored>(static_cast<Stored>(value));
    }

    void String(const QString& text);
    void Field(const QString& text, int size) { WriteField(text, size, size - 1); }
    void Block(std::span<const std::uint8_t> bytes) { WriteBytes(bytes); }
    void Reserved(int size) { WriteZeros(size); }
};
