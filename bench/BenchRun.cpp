// The benchmarks' main: the display report passes through a reporter that notes failed runs.
#include "bench/BenchRun.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <memory>
#include <vector>

namespace kingdom::bench {
namespace {

// Hands every report to the display reporter and keeps whether any run failed.
class FailureWatch : public benchmark::BenchmarkReporter {
public:
    explicit FailureWatch(benchmark::BenchmarkReporter* display) : display(display) {}

    bool ReportContext(const Context& context) override { return display->ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            failed = failed || run.error_occurred;
        }
        display->ReportRuns(runs);
    }
    void Finalize() override { display->Finalize(); }

    bool Failed() const { return failed; }

private:
    benchmark::BenchmarkReporter* display;
    bool failed = false;
};

} // namespace

int RunBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    const std::unique_ptr<benchmark::BenchmarkReporter> display(benchmark::CreateDefaultDisplayReporter());
    FailureWatch watch(display.get());
    benchmark::RunSpecifiedBenchmarks(&watch);
    benchmark::Shutdown();
    if (watch.Failed()) {
        std::cerr << "a benchmark failed: its figures do not measure the work it names\n";
        return 1;
    }
    return 0;
}

} // namespace kingdom::bench
