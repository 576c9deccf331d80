#pragma once

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdio>
#include <functional>

namespace tarnwell::bench {

// Runs the registered benchmarks under a QGuiApplication (painting needs one), on the offscreen
// platform unless QT_QPA_PLATFORM says otherwise: `prepare` before them, `report` after.
inline int runGuiBenchmarks(int argc, char** argv, const std::function<void()>& prepare,
                            const std::function<void()>& report) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    report();
    return 0;
}

inline void printRatio(const char* what, double ratio, double goal) {
    std::printf("%-44s %.3f (goal at most %.2f: %s)\n", what, ratio, goal,
                ratio <= goal ? "met" : "missed");
}

}  // namespace tarnwell::bench
