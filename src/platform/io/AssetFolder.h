#pragma once

#include "foundation/Bytes.h"
#include "foundation/Runtime.h"

#include <filesystem>

namespace dve {

/// Where relative locations lead. It is found from the executable, so the working directory does not matter.
class AssetFolder {
public:
    static AssetFolder& instance() { return Runtime::get<AssetFolder>(); }

    /// "../assets" as in a build tree, else "../share/quillmoor/assets" as in an installation.
    static std::filesystem::path besideExecutable(const std::filesystem::path& executable);

    AssetFolder();
    virtual ~AssetFolder() = default;

    /// The content of the file at a relative or absolute path, or an `IOError`.
    virtual Bytes read(const std::filesystem::path& location) const;
    /// Where `read` looks for a relative or absolute path.
    std::filesystem::path pathOf(const std::filesystem::path& location) const;

    std::filesystem::path path;
};

} // namespace dve
