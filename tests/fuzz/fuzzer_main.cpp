// libFuzzer's way into the targets. The environment variable VELMARIS_FUZZ_TARGET names the one to run.
#include <cstdint>

#include <QTemporaryDir>

#include "fuzz/fuzz_targets.h"
#include "fuzz/workbench.h"

namespace {

const FuzzTarget* g_Target = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Static, so that the folder outlasts this call and stays there for all inputs.
    static const QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());

    const QByteArray name = qgetenv("VELMARIS_FUZZ_TARGET");
    for (const FuzzTarget& target : FuzzTargets()) {
        if (name == target.name) g_Target = &target;
    }
    Require(g_Target != nullptr, "VELMARIS_FUZZ_TARGET names a target");
    return 0;
}

// Refused inputs return 0 as well: libFuzzer may then keep them in its corpus and grow them into
// accepted ones.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    g_Target->run(QByteArrayView(data, static_cast<qsizetype>(size)));
    return 0;
}
