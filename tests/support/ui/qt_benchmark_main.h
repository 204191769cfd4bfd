#pragma once

#include <QApplication>

#include <benchmark/benchmark.h>

namespace tt::test {

// The main() of an interface benchmark: an application of type App (offscreen unless a
// platform is set) stays up while the benchmarks named on the command line run.
template <class App = QApplication> int runQtBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace tt::test
