#include "platform/bytes.h"

#include "platform/text.h"

void ByteReader::Fail() {
    ok_ = false;
    position_ = bytes_.size();
}

void ByteReader::Seek(qint64 position) {
    if (!ok_ || position < 0 || position > bytes_.size()) return Fail();
    position_ = position;
}

QByteArrayView ByteReader::ReadBytes(qint64 count) {
    if (!Holds(count, 1)) {
        Fail();
        return {};
    }
    position_ += count;
    return bytes_.sliced(position_ - count, count);
}

ByteReader ByteReader::ReadBlock(qint64 count) {
    ByteReader block(ReadBytes(count), order_);
    if (!ok_) block.Fail();
    return block;
}

QString ByteReader::ReadField(qint64 size) {
    return DecodeField(ReadBytes(size));
}

QString ByteReader::ReadTerminated() {
    const QByteArrayView rest = bytes_.sliced(position_);
    return ReadField(std::find(rest.begin(), rest.end(), '\0') - rest.begin() + 1);
}

void ByteWriter::WriteField(const QString& text, qsizetype size, qsizetype maxTextBytes) {
    const QByteArray encoded = EncodeText(text, maxTextBytes);
    WriteBytes(encoded);
    WriteZeros(size - encoded.size());
}
