/*
 * Reads and writes whole files as raw bytes, and turns a failure into an exception that names the
 * path.
 */
#include "Files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace bake {

std::string readFile(const Path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return {std::istreambuf_iterator<char>(file), {}};
}

void writeFile(const Path& path, std::string_view bytes)
{
    std::ofstream file(path, std::ios::binary);
    // Flushing inside the test brings out write errors that the buffer would otherwise hold back
    // until the destructor.
    if (!(file << bytes << std::flush)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace bake
