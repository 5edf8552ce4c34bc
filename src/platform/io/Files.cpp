#include "platform/io/Files.h"

#include "foundation/Scope.h"

#include <algorithm>
#include <cctype>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dve {

namespace {

/// The draft of a write is the file's name with this, whose last six letters `mkostemp` replaces.
constexpr std::string_view draftSuffix = ".XXXXXX";

bool isDraftOf(const std::string& name, const std::string& candidate)
{
    if (candidate.size() != name.size() + draftSuffix.size() || !candidate.starts_with(name + '.'))
        return false;
    return std::ranges::all_of(std::string_view(candidate).substr(name.size() + 1), [](char letter) {
        return std::isalnum(static_cast<unsigned char>(letter)) != 0;
    });
}

[[noreturn]] void fail(std::string_view verb, const std::filesystem::path& path,
                       const std::string& cause = std::generic_category().message(errno))
{
    throw IOError(fmt::format("Cannot {} {}: {}", verb, path.string(), cause));
}

bool writeAll(int file, ByteSpan content)
{
    while (!content.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(write(file, content.data(), content.size()));
        if (written < 0)
            return false;
        content = content.subspan(written);
    }
    return true;
}

/// Makes a rename last. Some file systems cannot, and the file is in place either way.
void syncFolder(const std::filesystem::path& folder)
{
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return;
    fsync(handle);
    close(handle);
}

} // namespace

Bytes readFile(const std::filesystem::path& path)
{
    // Opening a pipe would otherwise wait for its writer.
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0)
        fail("read", path);
    const ScopeExit closing([file] { close(file); });

    struct stat status {};
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode))
        fail("read", path, "Not a regular file");
    if (static_cast<std::size_t>(status.st_size) > maxFileSize)
        fail("read", path, "File too large");

    Bytes content(status.st_size);
    for (std::span rest(content); !rest.empty();) {
        const ssize_t count = TEMP_FAILURE_RETRY(read(file, rest.data(), rest.size()));
        if (count < 0)
            fail("read", path);
        if (count == 0)
            fail("read", path, "File shrank while it was read");
        rest = rest.subspan(count);
    }
    return content;
}

void writeFileAtomically(const std::filesystem::path& path, ByteSpan content)
{
    std::string draft = path.string() + std::string(draftSuffix);
    const int file = mkostemp(draft.data(), O_CLOEXEC);
    if (file < 0)
        fail("write", path);
    const ScopeExit closing([file] { close(file); });

    if (!writeAll(file, content) || fsync(file) != 0 || rename(draft.c_str(), path.c_str()) != 0) {
        const std::string cause = std::generic_category().message(errno);
        unlink(draft.c_str());
        fail("write", path, cause);
    }
    syncFolder(path.parent_path());
}

void removeDrafts(const std::filesystem::path& path)
{
    const std::string name = path.filename().string();
    std::error_code error;
    // A draft that stays is tried again at the next write.
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), error))
        if (isDraftOf(name, entry.path().filename().string()))
            std::filesystem::remove(entry.path(), error);
}

} // namespace dve
