/*
 * Keeps a profile as its original lines, grouped by section, with a folded key beside each for
 * lookup. The constructor splits the contents and AppendLine sorts each line into place; reads go
 * through FindLine, and the typed reads and writes are built on ReadString and WriteString.
 * Contents joins the lines again, so comments, blank lines and unknown keys survive. UpdateProfile
 * wraps the whole round trip from file to file.
 */
#include "platform/profile.h"

#include <algorithm>
#include <numeric>

#include <QFileInfo>

#include "platform/files.h"
#include "platform/memory.h"
#include "platform/text.h"

namespace {

constexpr QByteArrayView kByteOrderMark = "\xEF\xBB\xBF";

QString Folded(const QString& name) {
    return name.trimmed().toLower();
}

QString Unquoted(const QString& value) {
    // The length test keeps a lone quotation mark from counting as both ends of a pair.
    const bool quoted =
        value.size() >= 2 && value.front() == value.back() && (value.front() == u'"' || value.front() == u'\'');
    return quoted ? value.sliced(1, value.size() - 2) : value;
}

QString OnOneLine(QString value) {
    // The pair goes first, or CR LF would become two blanks.
    return value.replace("\r\n", " ").replace(u'\r', u' ').replace(u'\n', u' ');
}

QString StructText(QByteArrayView bytes) {
    // Only the low byte of the sum is kept: FF 02 adds up to 0x101 and is stored as "FF0201".
    const auto checksum = static_cast<char>(std::accumulate(bytes.begin(), bytes.end(), 0U));
    return QString::fromLatin1((bytes.toByteArray() + checksum).toHex().toUpper());
}

}  // namespace

Profile::Profile(QByteArrayView contents) {
    if (contents.startsWith(kByteOrderMark)) {
        byteOrderMark_ = kByteOrderMark.toByteArray();
        contents = contents.sliced(kByteOrderMark.size());
    }
    // One CR LF is enough for the whole file to be written with CR LF; contents without a line
    // feed keep that default too.
    if (contents.contains('\n') && !contents.contains("\r\n")) lineEnd_ = "\n";

    while (!contents.empty()) {
        const qsizetype length = std::find(contents.begin(), contents.end(), '\n') - contents.begin();
        const QByteArrayView line = contents.first(length);
        AppendLine((line.endsWith('\r') ? line.chopped(1) : line).toByteArray());
        contents = contents.sliced(std::min(length + 1, contents.size()));
    }
}

void Profile::AppendLine(const QByteArray& text) {
    const QByteArray trimmed = text.trimmed();
    QString key;
    if (const qsizetype bracket = trimmed.indexOf(']'); trimmed.startsWith('[') && bracket > 0) {
        const QString name = Folded(DecodeText(trimmed.sliced(1, bracket - 1)));
        // A repeated heading still opens a section of its own, so its lines are written back in
        // place, but lookups do not reach them.
        if (!sectionIndex_.contains(name)) sectionIndex_.insert(name, sections_.size());
        sections_.emplace_back();
    } else if (const qsizetype equals = trimmed.indexOf('='); equals > 0 && !trimmed.startsWith(';')) {
        key = Folded(DecodeText(trimmed.first(equals)));
    }
    // A heading has already opened its section here, so it becomes that section's first line.
    sections_.back().push_back({text, key});
}

QByteArray Profile::Contents() const {
    QByteArray contents = byteOrderMark_;
    for (const Section& section : sections_) {
        // The last line gets a line end even if it came without one.
        for (const Line& line : section) contents.append(line.text).append(lineEnd_);
    }
    return contents;
}

const Profile::Line* Profile::FindLine(const QString& section, const QString& key) const {
    const auto index = sectionIndex_.find(Folded(section));
    if (index == sectionIndex_.end()) return nullptr;
    const Section& lines = sections_[*index];
    const auto line = std::ranges::find(lines, Folded(key), &Line::key);
    return line == lines.end() ? nullptr : &*line;
}

QString Profile::ReadString(const QString& section, const QString& key, const QString& fallback,
                            qsizetype maxLength) const {
    const Line* line = FindLine(section, key);
    if (!line) return fallback;
    QString value = Unquoted(DecodeText(line->text.sliced(line->text.indexOf('=') + 1).trimmed())).left(maxLength);
    // The cut can fall between the halves of a surrogate pair, and half a character must not
    // remain.
    if (!value.isEmpty() && value.back().isHighSurrogate()) value.chop(1);
    return value;
}

int Profile::ReadInt(const QString& section, const QString& key, int fallback) const {
    const QString value = ReadString(section, key);
    return value.isEmpty() ? fallback : ParseInteger(value);
}

bool Profile::ReadStruct(const QString& section, const QString& key, std::span<std::uint8_t> bytes) const {
    const qsizetype length = 2 * (std::ssize(bytes) + 1);
    // Reads one character more than fits, so that a longer value shows its length instead of being
    // cut to a match. Four bytes take 10 digits, and up to 11 are read.
    const QString value = ReadString(section, key, {}, length + 1);
    const QByteArray stored = QByteArray::fromHex(value.toLatin1()).left(std::ssize(bytes));
    // Coding the bytes again checks the sum and also catches characters that fromHex skips.
    if (value.size() != length || value.compare(StructText(stored), Qt::CaseInsensitive) != 0) return false;
    std::ranges::copy(stored, bytes.begin());
    return true;
}

void Profile::WriteString(const QString& section, const QString& key, const QString& value) {
    // A new section goes to the end of the file.
    if (!sectionIndex_.contains(Folded(section))) AppendLine('[' + section.toUtf8() + ']');
    Section& lines = sections_[sectionIndex_.value(Folded(section))];

    auto line = std::ranges::find(lines, Folded(key), &Line::key);
    // The walk back over blank lines ends at the heading at the latest, since that is never blank.
    if (line == lines.end()) {
        // Blank lines that set the next section apart stay at the end.
        while (std::prev(line)->text.trimmed().isEmpty()) --line;
        line = lines.insert(line, {key.toUtf8() + '=', Folded(key)});
    }
    // The key stays as it was spelt, with any blanks before the equals sign.
    line->text = line->text.first(line->text.indexOf('=') + 1) + OnOneLine(value).toUtf8();
}

void Profile::WriteInt(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}

void Profile::WriteStruct(const QString& section, const QString& key, std::span<const std::uint8_t> bytes) {
    WriteString(section, key, StructText({bytes.data(), std::ssize(bytes)}));
}

Profile ReadProfile(const QString& path) {
    Profile profile;
    const bool fits =
        TryAllocate([&] { profile = Profile(ReadWholeFile(path, Profile::kMaxFileBytes).value_or(QByteArray())); });
    // Running out of memory gives an empty profile, just as an unreadable file does.
    return fits ? profile : Profile();
}

bool UpdateProfile(const QString& path, const std::function<void(Profile&)>& change) {
    const bool exists = QFileInfo::exists(path);
    // A file that is there but cannot be read must not be replaced by one that lacks its other keys.
    const std::optional<QByteArray> contents = exists ? ReadWholeFile(path, Profile::kMaxFileBytes) : QByteArray();
    QByteArray updated;
    // Runs only once `contents` is known to hold a value; the order of the test below sees to
    // that. An absent file counts as empty contents.
    const auto apply = [&] {
        Profile profile(*contents);
        change(profile);
        updated = profile.Contents();
    };
    if (!contents || !TryAllocate(apply)) return false;
    // A file that would not change keeps its stamp, by which another window sees that nothing new was written to it.
    return (exists && updated == *contents) || ReplaceFile(path, updated);
}
