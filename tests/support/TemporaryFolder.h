#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace dve::test {

/// A new, empty folder that goes away with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return _path; }

    /// Makes the folders on the way, and gives the file's whole path.
    std::filesystem::path write(const std::filesystem::path& name, std::string_view content) const;
    std::string read(const std::filesystem::path& name) const;
    /// Every file, at any depth, sorted.
    std::vector<std::string> files() const;

private:
    std::filesystem::path _path;
};

} // namespace dve::test
