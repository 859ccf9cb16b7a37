#include "platform/magick_start.h"

#include <Magick++.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/image_files.h"

namespace {

// The library looks for its configuration files, the policy among them, in these folders first.
constexpr char kConfigurePath[] = "MAGICK_CONFIGURE_PATH";
constexpr qint64 kUnlimited = std::numeric_limits<std::int64_t>::max();

qint64 LimitOf(MagickCore::ResourceType resource) {
    return static_cast<qint64>(
        std::min<MagickCore::MagickSizeType>(MagickCore::GetMagickResourceLimit(resource), kUnlimited));
}

std::optional<QString> PolicyFolder(const QStringList& folders) {
    const auto found = std::ranges::find_if(folders, [](const QString& folder) {
        return QFileInfo(QDir(folder).filePath(kMagickPolicyFileName)).isFile();
    });
    return found == folders.end() ? std::nullopt : std::optional(*found);
}

MagickLimits Start(const QStringList& policyFolders) {
    // The library reads its policy while it starts, and only then.
    const std::optional<QByteArray> previous =
        qEnvironmentVariableIsSet(kConfigurePath) ? std::optional(qgetenv(kConfigurePath)) : std::nullopt;
    const std::optional<QString> folder = PolicyFolder(policyFolders);
    if (folder) {
        QByteArray path = QFile::encodeName(*folder);
        if (previous && !previous->isEmpty()) path += QDir::listSeparator().toLatin1() + *previous;
        qputenv(kConfigurePath, path);
    }
    Magick::InitializeMagick(nullptr);
    previous ? qputenv(kConfigurePath, *previous) : qunsetenv(kConfigurePath);

    Magick::ResourceLimits::thread(1);
    // Checked by every coder before it allocates pixels.
    Magick::ResourceLimits::width(kMaxImageSide);
    Magick::ResourceLimits::height(kMaxImageSide);
    // Pixels stay in memory, whose use has been checked before the library is called.
    Magick::ResourceLimits::memory(kUnlimited);
    Magick::ResourceLimits::map(kUnlimited);
    Magick::ResourceLimits::area(kUnlimited);
    // A policy caps each of these, and what it leaves is what holds.
    const QString missing =
        folder || policyFolders.isEmpty() ? QString() : QDir(policyFolders.front()).filePath(kMagickPolicyFileName);
    return {LimitOf(MagickCore::WidthResource), LimitOf(MagickCore::HeightResource), LimitOf(MagickCore::AreaResource),
            LimitOf(MagickCore::MemoryResource), QDir::cleanPath(missing)};
}

}  // namespace

bool MagickLimits::Allow(QSize size, qint64 bytesPerTexel) const {
    const qint64 texels = qint64{size.width()} * size.height();
    return size.width() <= width && size.height() <= height && texels <= area &&
           texels <= memory / std::max<qint64>(bytesPerTexel, 1);
}

QStringList MagickPolicyFolders() {
    // Where the program's own executable lies, whatever it was started as.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    const QString buildTree = QFileInfo(QStringLiteral(VELMARIS_BUILD_TREE)).canonicalFilePath();
    const bool inBuildTree =
        !buildTree.isEmpty() && (program == buildTree || program.startsWith(buildTree + QDir::separator()));
    if (inBuildTree) return {QStringLiteral(VELMARIS_POLICY_IN_SOURCE)};
    return {QDir(program).filePath(QStringLiteral(VELMARIS_POLICY_FROM_PROGRAM))};
}

const MagickLimits& StartMagick(const QStringList& policyFolders) {
    static const MagickLimits limits = Start(policyFolders);
    return limits;
}
