// A step of the build: writes the level file from the descriptions of the game's templates.

#include "game/content/Level.h"
#include "game/launch/CommandLine.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "Usage: quillmoor-write-level FILE\n";
        return quillmoor::usageErrorStatus;
    }
    std::ofstream file(argv[1]);
    file << quillmoor::levelDocument().toXmlString() << '\n';
    if (!file.flush()) {
        std::cerr << "Cannot write " << argv[1] << '\n';
        return EXIT_FAILURE;
    }
}
