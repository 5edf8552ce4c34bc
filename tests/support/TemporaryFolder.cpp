/*
 * Makes a uniquely named folder under the system's temporary directory, lets a test write and read
 * files in it by relative name, and removes the whole tree when the object ends.
 */
#include "support/TemporaryFolder.h"

#include "platform/io/Files.h"

#include <cstdlib>
#include <fstream>

namespace dve::test {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder()
{
    // mkdtemp writes the real name over the X's in place, so the string must be writable, and it
    // holds the finished path afterwards.
    std::string pattern = fs::temp_directory_path() / "quillmoor-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw IOError("Cannot make " + pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

fs::path TemporaryFolder::write(const fs::path& name, std::string_view content) const
{
    const fs::path file = _path / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::string TemporaryFolder::read(const fs::path& name) const
{
    return std::string(asText(readFile(_path / name)));
}

std::vector<std::string> TemporaryFolder::files() const
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_path))
        if (entry.is_regular_file())
            names.push_back(entry.path().lexically_relative(_path));
    // The iterator gives entries in no specified order, so tests could not compare the list
    // without this.
    std::ranges::sort(names);
    return names;
}

} // namespace dve::test
