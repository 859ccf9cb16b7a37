// Profile (INI) files: sections in square brackets that hold key=value lines. Names are matched without regard to case
// or to blanks around them. A change touches only its own line, so whatever else a file holds stays as it is.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

class Profile {
public:
    static constexpr int kMaxStringLength = 254;
    // A library of 99 entries takes a third of a megabyte; a larger file is no profile of the program's.
    static constexpr qint64 kMaxFileBytes = 16 << 20;

    explicit Profile(QByteArrayView contents = {});
    // With the line ends that the contents came with; CR LF for a new profile.
    QByteArray Contents() const;

    // In lower case, in no particular order.
    QStringList SectionNames() const { return sectionIndex_.keys(); }

    // Without the blanks and one pair of quotation marks around it, and cut to `maxLength` characters.
    QString ReadString(const QString& section, const QString& key, const QString& fallback = {},
                       qsizetype maxLength = kMaxStringLength) const;
    // An empty value counts as absent; one that is not a number reads as 0.
    int ReadInt(const QString& section, const QString& key, int fallback) const;
    // False, with `bytes` unchanged, when the value is absent, of another length or fails its checksum.
    bool ReadStruct(const QString& section, const QString& key, std::span<std::uint8_t> bytes) const;

    // Line breaks in the value are written as blanks.
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInt(const QString& section, const QString& key, int value);
    // Two hexadecimal digits for each byte, and two for their sum.
    void WriteStruct(const QString& section, const QString& key, std::span<const std::uint8_t> bytes);

private:
    struct Line {
        QByteArray text;
        QString key;  // in lower case; empty unless this is a key=value line
    };
    // The heading and what follows it. Section 0 is what comes before the first heading.
    using Section = std::vector<Line>;

    void AppendLine(const QByteArray& text);
    const Line* FindLine(const QString& section, const QString& key) const;

    std::vector<Section> sections_ = std::vector<Section>(1);
    QHash<QString, std::size_t> sectionIndex_;  // of two sections with one name, the first
    QByteArray byteOrderMark_;
    QByteArray lineEnd_ = "\r\n";
};

// Empty when the file cannot be read.
Profile ReadProfile(const QString& path);

// Reads the file if there is one, lets `change` write to it, and replaces it. On failure the file is as it was.
[[nodiscard]] bool UpdateProfile(const QString& path, const std::function<void(Profile&)>& change);
