// Runs the benchmarks that the command line chooses.

#include "game/launch/CommandLine.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string_view>

namespace {

bool helpAsked = false;

/// The library prints its usage, and ends with success, both when it is asked for help and when a flag has a
/// value that it does not know.
void printUsage()
{
    benchmark::PrintDefaultHelp();
    if (!helpAsked)
        std::exit(quillmoor::usageErrorStatus);
}

} // namespace

int main(int argc, char** argv)
{
    helpAsked = std::any_of(argv + 1, argv + argc, [](std::string_view argument) {
        return argument == "--help" || argument.starts_with("--help=");
    });
    benchmark::Initialize(&argc, argv, printUsage);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return quillmoor::usageErrorStatus;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
