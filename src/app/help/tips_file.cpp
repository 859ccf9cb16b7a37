#include "app/help/tips_file.h"

#include <algorithm>
#include <tuple>

#include <QDateTime>
#include <QFileInfo>

#include "library/preferences_file.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/prompts.h"
#include "platform/text.h"

namespace {

constexpr char kSection[] = "Tip";
constexpr char kPositionKey[] = "FilePos";
constexpr char kTimeStampKey[] = "TimeStamp";
constexpr char kHiddenKey[] = "StartUp";
constexpr int kLineBufferSize = 1000;
constexpr qint64 kMaxTipsBytes = 16 << 20;  // far more tips than anyone writes

// A failure only means that a tip is shown once more, which is not worth a message.
void Remember(const std::function<void(Profile&)>& change) {
    std::ignore = UpdatePreferencesFile(change);
}

}  // namespace

TipsFile::TipsFile() {
    const QString path = FindFile(g_TipsPath).value_or(g_TipsPath);
    const std::optional<QByteArray> bytes = ReadWholeFile(path, kMaxTipsBytes);
    if (!bytes) return;
    contents_.setData(*bytes);
    contents_.open(QIODevice::ReadOnly);

    timeStamp_ = QFileInfo(path).metadataChangeTime().toString();
    const Profile profile = ReadProfile(PreferencesPath());
    if (profile.ReadString(kSection, kTimeStampKey) != timeStamp_) return;
    const qint64 position = profile.ReadInt(kSection, kPositionKey, 0);
    if (position < 0 || !contents_.seek(std::min(position, contents_.size())))
        TellUser("Trouble reading the tips file");
}

TipsFile::~TipsFile() {
    if (!IsOpen()) return;
    Remember([this](Profile& profile) {
        profile.WriteString(kSection, kTimeStampKey, timeStamp_);
        profile.WriteInt(kSection, kPositionKey, static_cast<int>(contents_.pos()));
    });
}

QString TipsFile::NextTip() {
    if (QString tip = NextTipBeforeEnd(); !tip.isEmpty()) return tip;
    contents_.seek(0);
    return NextTipBeforeEnd();
}

QString TipsFile::NextTipBeforeEnd() {
    while (!contents_.atEnd()) {
        const QString line = DecodeText(contents_.readLine(kLineBufferSize));
        if (!line.isEmpty() && !line.front().isSpace() && line.front() != u';') return line.trimmed();
    }
    return {};
}

bool AreTipsShownAtStartUp() {
    return ReadProfile(PreferencesPath()).ReadInt(kSection, kHiddenKey, 0) == 0;
}

void SetTipsShownAtStartUp(bool shown) {
    Remember([shown](Profile& profile) { profile.WriteInt(kSection, kHiddenKey, !shown); });
}
