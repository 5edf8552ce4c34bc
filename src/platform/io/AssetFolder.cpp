/*
 * Finds the asset folder from the executable's place and reads files in it; `read` goes through
 * pathOf.
 */
#include "platform/io/AssetFolder.h"

#include "platform/io/Files.h"

namespace dve {

namespace fs = std::filesystem;

fs::path AssetFolder::besideExecutable(const fs::path& executable)
{
    const fs::path prefix = executable.parent_path().parent_path();
    const fs::path built = prefix / "assets";
    std::error_code ignored;
    return fs::is_directory(built, ignored) ? built : prefix / "share/quillmoor/assets";
}

AssetFolder::AssetFolder()
{
    std::error_code ignored;
    path = besideExecutable(fs::read_symlink("/proc/self/exe", ignored));
}

Bytes AssetFolder::read(const fs::path& location) const
{
    return readFile(pathOf(location));
}

fs::path AssetFolder::pathOf(const fs::path& location) const
{
    // Joining with an absolute location discards the folder and yields that location. Normalizing
    // works on the text alone, without a look at the disk.
    return path / location.lexically_normal();
}

} // namespace dve
