/*
 * Plays a script of commands against the game and tells the outcome by its exit status. `main`
 * parses the options and opens the script, `drive` builds the rig and feeds the driver one line at
 * a time, and `start` applies the options before the game comes up. The first line that throws
 * ends the run.
 */
#include "drive/Driver.h"
#include "engine/debug/Logger.h"
#include "game/launch/CommandLine.h"
#include "game/launch/StandardErrorAppender.h"
#include "platform/stage/Diagnostics.h"
#include "platform/stage/Random.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

namespace quillmoor::test {
namespace {

using namespace dve;

struct Options {
    std::string screen = "1920x1080";
    std::uint64_t seed = 1;
    std::string dataFolder;
    std::string assetFolder;
    bool development = false;
    bool bare = false;
    std::string script;
};

// The parser keeps references to the fields, so `options` has to outlive the parse. A field whose
// option is absent keeps its initial value.
void declareOptions(CLI::App& commandLine, Options& options)
{
    // `drive` looks the size up with `at`, which throws for an unknown key, so a bad size is
    // turned away here with a usage message.
    commandLine.add_option("--screen", options.screen, "The size of the stage")
        ->check(CLI::IsMember(screenSizes))
        ->type_name("WxH");
    commandLine.add_option("--seed", options.seed, "The same seed and script give the same output")
        ->type_name("N");
    commandLine
        .add_option("--data-dir", options.dataFolder, "Where stores are kept; without it they start empty")
        ->type_name("DIR");
    commandLine.add_option("--assets", options.assetFolder, "Where the game's files are")->type_name("DIR");
    commandLine.add_flag("--dev", options.development,
                         "Leave the shipping configuration, and log to standard error");
    commandLine.add_flag("--bare", options.bare, "Start the engine with every type registered, and no game");
    commandLine.add_option("SCRIPT", options.script, "One command a line; - is standard input")->required();
}

void start(GameRig& rig, const Options& options)
{
    Diagnostics::instance().sink = nullptr;
    // Registered before the start, so that messages logged while the engine comes up reach
    // standard error too.
    Logger::registerListener(makeRef<StandardErrorAppender>());
    Random::instance().seed(options.seed);
    // Made absolute at once, so that a later change of the current folder does not move the
    // stores.
    if (!options.dataFolder.empty())
        Runtime::install<LocalStores>(std::filesystem::absolute(options.dataFolder));
    if (!options.assetFolder.empty())
        rig.assets.path = std::filesystem::absolute(options.assetFolder);

    const Configuration configuration =
        options.development ? Configuration::Development : Configuration::Shipping;
    if (options.bare)
        rig.startBare(configuration);
    else
        rig.start(configuration);
    // An error that escaped a frame during the start is raised here, before the first line runs; a
    // script with no lines would otherwise end as a success.
    Driver::requireNoEscapedError();
}

int drive(const Options& options, std::istream& script)
{
    GameRig rig(screenSizes.at(options.screen));
    Driver driver(rig);
    int lineNumber = 0;
    try {
        start(rig, options);
        // The flush stands in the loop's step, so a program reading through a pipe has the output
        // of one line before the next line is read.
        for (std::string line; std::getline(script, line); std::fflush(stdout)) {
            ++lineNumber;
            driver.run(line);
        }
        return EXIT_SUCCESS;
    } catch (const ReportedError&) {
        // Only the status is returned; unlike the handler below, this one prints nothing.
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        // The game's own failure has been reported already.
        if (!Diagnostics::instance().hasFailed())
            Diagnostics::report(lineNumber > 0 ? fmt::format("line {}: {}", lineNumber, error.what())
                                               : error.what());
        return EXIT_FAILURE;
    }
}

/// Why the script that the stream was opened on cannot be read, in the system's words; empty if it can.
std::string whyUnreadable(const std::ifstream& script, const std::string& name)
{
    // The stream opens the file through the C library, which leaves the system's cause in errno.
    if (!script)
        return std::generic_category().message(errno);
    // A folder opens, and only reading it fails.
    if (std::error_code ignored; std::filesystem::is_directory(name, ignored))
        return std::make_error_code(std::errc::is_a_directory).message();
    return {};
}

} // namespace
} // namespace quillmoor::test

int main(int argc, char** argv)
{
    using namespace quillmoor::test;

    CLI::App commandLine("Plays Quillmoor from a script, with no window and a stepped clock.");
    Options options;
    declareOptions(commandLine, options);
    // A value means that the program is to end now, with that status.
    if (const std::optional<int> status = quillmoor::parseCommandLine(commandLine, argc, argv))
        return *status;

    if (options.script == "-")
        return drive(options, std::cin);
    std::ifstream script(options.script);
    // Asked straight after the opening, because a later library call may overwrite errno.
    if (const std::string cause = whyUnreadable(script, options.script); !cause.empty()) {
        std::cerr << "Cannot read the script " << options.script << ": " << cause << '\n';
        return EXIT_FAILURE;
    }
    return drive(options, script);
}
