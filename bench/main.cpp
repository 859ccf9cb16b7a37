// Runs the workloads, and prints a line "name milliseconds" for each.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <QCoreApplication>

namespace {

class PlainReporter final : public benchmark::BenchmarkReporter {
public:
    // The benchmark library runs no workload when this returns false.
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const char* name = run.run_name.function_name.c_str();
            // A workload sets this with SkipWithError. Its message goes to the error stream, so
            // standard output keeps nothing but lines of a name and a time.
            if (run.error_occurred) {
                std::fprintf(stderr, "%s: %s\n", name, run.error_message.c_str());
                failed_ = true;
            } else {
                std::printf("%s %.4f\n", name, run.GetAdjustedRealTime());
                std::fflush(stdout);
            }
        }
    }

    bool failed() const { return failed_; }

private:
    // Once set it stays set: the remaining workloads still run and print, and main then returns
    // failure.
    bool failed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has taken out the flags that it knows, so whatever is left is a mistake.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    const QCoreApplication application(argc, argv);
    PlainReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
