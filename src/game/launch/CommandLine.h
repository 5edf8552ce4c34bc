#pragma once

#include <optional>

namespace CLI {
class App;
} // namespace CLI

namespace quillmoor {

/// The exit status of a program used wrongly, as is usual for a usage error.
inline constexpr int usageErrorStatus = 2;

/// Reads the command line into the options declared on it. When the program is to end at once, after `--help`
/// or a wrong command line, what it had to say is printed and this gives the status to end with.
std::optional<int> parseCommandLine(CLI::App& commandLine, int argc, char** argv);

} // namespace quillmoor
