#include "game/launch/CommandLine.h"

#include <CLI/CLI.hpp>

namespace quillmoor {

std::optional<int> parseCommandLine(CLI::App& commandLine, int argc, char** argv)
{
    try {
        commandLine.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // The parser gives each kind of mistake a status of its own; whoever runs a program tells only help
        // from misuse.
        const int status = commandLine.exit(error);
        return status == static_cast<int>(CLI::ExitCodes::Success) ? status : usageErrorStatus;
    }
}

} // namespace quillmoor
