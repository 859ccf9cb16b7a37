// Text and numbers as they stand in files and edit boxes, whatever the locale.
#pragma once

#include <QByteArray>
#include <QString>

// UTF-8, or Latin-1 where the bytes are not valid UTF-8.
QString DecodeText(QByteArrayView bytes);

// The text of a fixed-size field: up to its first NUL, or all of it when it has none.
QString DecodeField(QByteArrayView field);

// UTF-8, cut between two characters to at most `maxBytes`.
QByteArray EncodeText(const QString& text, qsizetype maxBytes);

// The longest start of `text` that takes at most `maxBytes` in a file.
QString TruncateText(const QString& text, qsizetype maxBytes);

// The decimal integer that the text starts with, after any blanks, limited to the range of int; 0 when there is none.
int ParseInteger(QStringView text);

// Likewise a finite real number, written with a decimal point or a decimal comma.
double ParseReal(QStringView text);
