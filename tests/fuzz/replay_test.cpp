// Runs the fuzz targets on their stored inputs in an ordinary build. The seeds are sound files; every other input once
// brought a fault to light.
#include <QDir>

#include "fuzz/fuzz_targets.h"
#include "platform/files.h"
#include "support/program_test.h"
#include "support/project_files.h"

namespace {

using FuzzReplayTest = ProgramTest;

TEST_F(FuzzReplayTest, SeedsAreAcceptedAndPastFaultsStayMended) {
    for (const FuzzTarget& target : FuzzTargets()) {
        const QFileInfoList inputs = QDir(SourcePath("tests/fuzz/inputs/") + target.name).entryInfoList(QDir::Files);
        EXPECT_FALSE(inputs.empty()) << target.name;
        for (const QFileInfo& input : inputs) {
            const bool accepted = target.run(ReadWholeFile(input.filePath()).value());
            EXPECT_TRUE(accepted || !input.fileName().startsWith("seed")) << qPrintable(input.filePath());
        }
    }
}

}  // namespace
