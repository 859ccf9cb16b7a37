/*
 * Converts between bytes and text, and reads numbers from the start of a text. The parsers report
 * no failure: text without a number gives 0.
 */
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QRegularExpression>
#include <QStringDecoder>

QString DecodeText(QByteArrayView bytes) {
    // Stateless, so a character cut off at the end counts as an error and leads to Latin-1.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

QString DecodeField(QByteArrayView field) {
    return DecodeText(field.first(std::find(field.begin(), field.end(), '\0') - field.begin()));
}

QByteArray EncodeText(const QString& text, qsizetype maxBytes) {
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() <= maxBytes) return bytes;
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    // Looks at the first byte dropped: "aé" is 61 C3 A9, so a limit of 2 would split the é and the
    // cut moves back to 1.
    qsizetype length = maxBytes;
    while (length > 0 && continuesCharacter(bytes[length])) --length;
    return bytes.first(length);
}

QString TruncateText(const QString& text, qsizetype maxBytes) {
    return QString::fromUtf8(EncodeText(text, maxBytes));
}

int ParseInteger(QStringView text) {
    using Limits = std::numeric_limits<int>;
    text = text.trimmed();
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+')) text = text.sliced(1);

    qint64 magnitude = 0;
    for (const QChar digit : text) {
        // Stopping once past the int range keeps the 64-bit product from overflowing; the clamp
        // does the rest.
        if (digit < u'0' || digit > u'9' || magnitude > Limits::max()) break;
        magnitude = magnitude * 10 + digit.digitValue();
    }
    return static_cast<int>(std::clamp<qint64>(negative ? -magnitude : magnitude, Limits::min(), Limits::max()));
}

double ParseReal(QStringView text) {
    static const QRegularExpression number(R"(^\s*[-+]?(\d+[.,]?\d*|[.,]\d+)([eE][-+]?\d+)?)");
    // "1,5" gives 1.5; "1e999" is not finite and gives 0.
    const double value = number.match(text.toString()).captured().replace(u',', u'.').toDouble();
    return std::isfinite(value) ? value : 0.0;
}
