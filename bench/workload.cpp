/*
 * Hands workloads to the benchmark library, which runs each once; the repeating and clocking are
 * done here, and only one time is reported back.
 */
#include "workload.h"

#include <algorithm>
#include <chrono>
#include <vector>

bool AddWorkload(const char* name, const std::function<void(benchmark::State&)>& workload) {
    benchmark::RegisterBenchmark(name, workload)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
    return true;
}

void TimeEach(benchmark::State& state, int runs, const std::function<void(int)>& work,
              const std::function<void(int)>& prepare) {
    using Clock = std::chrono::steady_clock;
    while (state.KeepRunning()) {
        std::vector<std::chrono::duration<double>> times;
        for (int run = 0; run < runs; ++run) {
            if (prepare) prepare(run);
            const Clock::time_point start = Clock::now();
            work(run);
            times.emplace_back(Clock::now() - start);
        }
        std::ranges::sort(times);
        // With 21 runs this is index 10, the eleventh smallest time; with an even count, the upper
        // of the two middle ones. `runs` must be at least 1.
        state.SetIterationTime(times[times.size() / 2].count());
    }
}
