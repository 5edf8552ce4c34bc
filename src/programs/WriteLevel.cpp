// A step of the build: writes the level file from the descriptions of the game's templates.

#include "game/content/Level.h"
#include "game/launch/CommandLine.h"
#include "platform/io/Files.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <iostream>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

/// A new file gets the mode that the user's mask leaves, as every file that a build makes; the draft that
/// becomes it is the user's alone.
void giveUsualMode(const fs::path& file)
{
    const mode_t mask = umask(0);
    umask(mask);
    std::error_code ignored;
    fs::permissions(file, static_cast<fs::perms>(0666 & ~mask), ignored);
}

[[noreturn]] void failToWrite(const fs::path& file, const std::string& cause)
{
    throw dve::IOError(fmt::format("Cannot write {}: {}", file.string(), cause));
}

void writeStream(const fs::path& file, const std::string& content)
{
    std::ofstream stream(file);
    // The stream opens and writes through the C library, which leaves the system's cause in errno.
    if (!stream || !(stream << content).flush())
        failToWrite(file, std::generic_category().message(errno));
}

/// The level goes to a draft beside the file, which is renamed over it: whatever stops the write, a full disk
/// or a kill, leaves the file as it was, or no file where there was none.
void writeLevel(const fs::path& file, const std::string& content)
{
    // A device or a pipe, such as /dev/stdout, takes the level as it comes: a rename would take its place.
    std::error_code error;
    if (const fs::file_status status = fs::status(file, error);
        fs::exists(status) && !fs::is_regular_file(status) && !fs::is_directory(status))
        return writeStream(file, content);
    dve::FileReplacement replacement(file);
    const bool isNew = !fs::exists(file, error);
    if (!replacement.replaceIfUnchanged(dve::toBytes(content)))
        failToWrite(file, "Another program changed it meanwhile");
    if (isNew)
        giveUsualMode(file);
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App commandLine("Writes the level file of Quillmoor from the descriptions of its templates.");
    std::string fileName;
    commandLine.add_option("FILE", fileName, "The level file to write")->required();
    if (const std::optional<int> status = quillmoor::parseCommandLine(commandLine, argc, argv))
        return *status;

    try {
        writeLevel(fileName, quillmoor::levelDocument().toXmlString() + '\n');
    } catch (const dve::IOError& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
