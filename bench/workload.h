// How a file of this folder adds a workload:
//
//     const bool kAdded = AddWorkload("name", [](benchmark::State& state) {
//         LoadSphereScene(kSphereSegments);
//         TimeEach(state, 21, [](int run) { /* one unit of work */ });
//     });
#pragma once

#include <benchmark/benchmark.h>

#include <functional>

bool AddWorkload(const char* name, const std::function<void(benchmark::State&)>& workload);

// Times `runs` calls of `work` one by one; the workload's time is their median. Each is preceded by an untimed call of
// `prepare`, if there is one. Both are given the number of the run.
void TimeEach(benchmark::State& state, int runs, const std::function<void(int)>& work,
              const std::function<void(int)>& prepare = {});
