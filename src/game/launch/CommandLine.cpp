#include "game/launch/CommandLine.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <iostream>
#include <vector>

namespace quillmoor {
namespace {

/// What is wrong with the command line, in the program's own words: each option that none of its own is, or
/// else what the parser found.
std::string mistake(const CLI::App& commandLine, const CLI::ParseError& error)
{
    // The parser tells of a missing argument before it tells of an unknown option, which is the likelier
    // mistake; what it could not place, it keeps all the same, in the order given.
    std::string unknown;
    std::vector<std::string> extras;
    bool optionsEnded = false;
    for (const std::string& argument : commandLine.remaining()) {
        // What follows "--" is no option, whatever it looks like.
        if (argument == "--" && !optionsEnded)
            optionsEnded = true;
        else if (!optionsEnded && argument.size() > 1 && argument.starts_with('-'))
            unknown += fmt::format("Unknown option {}.\n", argument.substr(0, argument.find('=')));
        else
            extras.push_back(argument);
    }
    if (!unknown.empty())
        return unknown;
    // The parser would count the "--" among them.
    if (dynamic_cast<const CLI::ExtrasError*>(&error) && !extras.empty())
        return fmt::format("The following argument{} not expected: {}\n",
                           extras.size() == 1 ? " was" : "s were", fmt::join(extras, " "));
    return fmt::format("{}\n", error.what());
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
