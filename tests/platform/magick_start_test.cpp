// The imaging library's start, each case in a process of its own: the library starts once for each process.
#include "platform/magick_start.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <limits>
#include <optional>

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "platform/files.h"
#include "platform/image_files.h"
#include "platform/imaging.h"
#include "support/project_files.h"

namespace {

constexpr char kConfigurePath[] = "MAGICK_CONFIGURE_PATH";

// A PNG file written by Qt, so that it does not depend on the library under test.
QByteArray PngOf(QSize size) {
    QImage picture(size, QImage::Format_RGB888);
    picture.fill(QColor(10, 20, 30));
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return file;
}

// Gives a variable of the environment back as it was when this was made.
class KeptVariable {
public:
    explicit KeptVariable(const char* name)
        : name_(name), value_(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt) {}
    ~KeptVariable() { value_ ? qputenv(name_, *value_) : qunsetenv(name_); }
    Q_DISABLE_COPY_MOVE(KeptVariable)

private:
    const char* name_;
    std::optional<QByteArray> value_;
};

// Ends the process of a death test with 0 when `holds`.
void ExitWith(bool holds) {
    std::exit(holds ? 0 : 1);
}

// A picture wider than a system's policy lets the library take is read when no temporary folder can be written, and
// the environment that the library was started in is given back as it was.
TEST(MagickStart, TheProgramsLimitsHoldWhateverTheTemporaryFolder) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const KeptVariable temporary("TMPDIR"), configure(kConfigurePath);
    // Not a folder, so that nothing can be made in it, not even by root.
    qputenv("TMPDIR", "/dev/null");
    for (const std::optional<QByteArray>& configurePath :
         {std::optional<QByteArray>(), std::optional<QByteArray>("/usr/share/somewhere:/etc/else"),
          std::optional<QByteArray>("")}) {
        configurePath ? qputenv(kConfigurePath, *configurePath) : qunsetenv(kConfigurePath);
        EXPECT_EXIT(
            {
                const ImageResult read = ImgReadContents(PngOf({kMaxImageSide, 1}));
                const MagickLimits& limits = StartMagick();
                const bool environment = configurePath ? qEnvironmentVariableIsSet(kConfigurePath) &&
                                                             qgetenv(kConfigurePath) == *configurePath
                                                       : !qEnvironmentVariableIsSet(kConfigurePath);
                ExitWith(read.picture.size() == QSize(kMaxImageSide, 1) && environment &&
                         limits.Allow({kMaxImageSide, kMaxImageSide}, std::numeric_limits<int>::max()));
            },
            testing::ExitedWithCode(0), "")
            << configurePath.value_or("unset").constData();
    }
}

// These tests run in the build tree, and take the source tree's policy; an installed program looks beside its data.
TEST(MagickStart, AProgramInTheBuildTreeTakesTheSourceTreesPolicyAlone) {
    EXPECT_EQ(MagickPolicyFolders(), QStringList(SourcePath("resources/imaging")));
}

// When the program's policy cannot be found, another holds. A picture beyond its caps, in width or in area, is refused
// for the file missing from the installation before it is decoded or made: neither called damaged nor too large for
// the memory left.
TEST(MagickStart, APictureBeyondTheLimitsInForceIsRefusedForTheMissingPolicy) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const KeptVariable configure(kConfigurePath);
    const QTemporaryDir folder;
    ASSERT_TRUE(ReplaceFile(folder.filePath(kMagickPolicyFileName), R"(<policymap>
  <policy domain="resource" name="width" value="100"/>
  <policy domain="resource" name="area" value="5000"/>
</policymap>
)"));
    qputenv(kConfigurePath, QFile::encodeName(folder.path()));
    EXPECT_EXIT(
        {
            const MagickLimits& limits = StartMagick({folder.filePath("no policy here")});
            QDir(folder.path()).removeRecursively();
            const ImageResult small = ImgReadContents(PngOf({100, 50}));
            const auto refused = [](const ImageResult& result) {
                return result.picture.isNull() && result.missingPolicy && !result.outOfMemory;
            };
            ExitWith(limits.width == 100 && limits.area == 5000 &&
                     limits.missingPolicy == folder.filePath("no policy here/policy.xml") &&
                     small.picture.size() == QSize(100, 50) && refused(ImgReadContents(PngOf({80, 80}))) &&
                     refused(ImgReadContents(PngOf({101, 1}))) && refused(ImgResample(small.picture, {101, 1})));
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
