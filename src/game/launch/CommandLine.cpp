#include "game/launch/CommandLine.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <iostream>

namespace quillmoor {
namespace {

/// What is wrong with the command line, in the program's own words: each option that none of its own is, or
/// else what the parser found.
std::string mistake(const CLI::App& commandLine, const CLI::ParseError& error)
{
    // The parser tells of a missing argument before it tells of an unknown option, which is the likelier
    // mistake; what it could not place, it keeps all the same.
    std::string unknown;
    for (const std::string& argument : commandLine.remaining())
        if (argument.size() > 1 && argument.starts_with('-'))
            unknown += fmt::format("Unknown option {}.\n", argument.substr(0, argument.find('=')));
    return unknown.empty() ? fmt::format("{}\n", error.what()) : unknown;
}

} // namespace

std::optional<int> parseCommandLine(CLI::App& commandLine, int argc, char** argv)
{
    try {
        commandLine.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // The parser gives each kind of mistake a status of its own; whoever runs a program tells only help
        // from misuse.
        if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success))
            return commandLine.exit(error);
        std::cerr << mistake(commandLine, error) << commandLine.help();
        return usageErrorStatus;
    }
}

} // namespace quillmoor
