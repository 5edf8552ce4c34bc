// A step of the build: writes the level file from the descriptions of the game's templates.

#include "game/content/Level.h"
#include "game/launch/CommandLine.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    CLI::App commandLine("Writes the level file of Quillmoor from the descriptions of its templates.");
    std::string fileName;
    commandLine.add_option("FILE", fileName, "The level file to write")->required();
    if (const std::optional<int> status = quillmoor::parseCommandLine(commandLine, argc, argv))
        return *status;

    std::ofstream file(fileName);
    file << quillmoor::levelDocument().toXmlString() << '\n';
    if (!file.flush()) {
        std::cerr << "Cannot write " << fileName << '\n';
        return EXIT_FAILURE;
    }
}
