// The benchmarks' main: Google Benchmark's run, and an exit status that says whether a benchmark failed.
#pragma once

namespace kingdom::bench {

// Runs the benchmarks the command line names (Google Benchmark's options) with the usual display
// and file reports. 0 when every benchmark that ran did its work; 1 when one reported an error
// (state.SkipWithError) or an argument was not understood.
int RunBenchmarks(int argc, char** argv);

} // namespace kingdom::bench
