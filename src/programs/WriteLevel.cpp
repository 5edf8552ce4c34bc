// A step of the build: writes the level file from the descriptions of the game's templates.

#include "game/content/Level.h"
#include "game/launch/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <fstream>
#include <iostream>
#include <system_error>

int main(int argc, char** argv)
{
    CLI::App commandLine("Writes the level file of Quillmoor from the descriptions of its templates.");
    std::string fileName;
    commandLine.add_option("FILE", fileName, "The level file to write")->required();
    if (const std::optional<int> status = quillmoor::parseCommandLine(commandLine, argc, argv))
        return *status;

    // Made before the file is opened, so that a failure leaves the file as it was.
    const std::string content = quillmoor::levelDocument().toXmlString() + '\n';
    std::ofstream file(fileName);
    // The stream opens and writes through the C library, which leaves the system's cause in errno.
    if (!file || !(file << content).flush()) {
        std::cerr << "Cannot write " << fileName << ": " << std::generic_category().message(errno) << '\n';
        return EXIT_FAILURE;
    }
}
