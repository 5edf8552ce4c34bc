#include "platform/io/Files.h"

#include "foundation/Scope.h"

#include <algorithm>
#include <cctype>
#include <fcntl.h>
#include <fmt/format.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace dve {

namespace {

/// The draft of a write is a hidden file beside it, whose last six letters `mkostemp` replaces. Nobody else
/// names a file so: a player's own copies beside the store, such as a ".backup", are never taken for drafts.
std::string draftOf(const std::string& name)
{
    return '.' + name + ".draft-XXXXXX";
}

bool isDraftOf(const std::string& name, const std::string& candidate)
{
    const std::string draft = draftOf(name);
    const std::size_t letters = draft.find_last_not_of('X') + 1;
    if (candidate.size() != draft.size() ||
        !candidate.starts_with(std::string_view(draft).substr(0, letters)))
        return false;
    return std::ranges::all_of(std::string_view(candidate).substr(letters), [](char letter) {
        return std::isalnum(static_cast<unsigned char>(letter)) != 0;
    });
}

/// The file that the path names through its links, if any; it need not exist. None for a loop of links.
std::optional<std::filesystem::path> linkedFile(std::filesystem::path path)
{
    // As many links as the system itself follows.
    for (int link = 0; link <= 40; ++link) {
        struct stat status {};
        if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return path;
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error)
            return path;
        path = path.parent_path() / target;
    }
    return std::nullopt;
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
    const std::optional<std::filesystem::path> file = linkedFile(path);
    if (!file)
        fail("write", path, std::make_error_code(std::errc::too_many_symbolic_link_levels).message());
    std::string draft = file->parent_path() / draftOf(file->filename().string());
    const int handle = mkostemp(draft.data(), O_CLOEXEC);
    if (handle < 0)
        fail("write", path);
    const ScopeExit closing([handle] { close(handle); });

    // The draft is the user's alone, which a new file stays; one that exists keeps its mode.
    struct stat status {};
    const bool exists = stat(file->c_str(), &status) == 0 && S_ISREG(status.st_mode);
    if ((exists && fchmod(handle, status.st_mode & 07777) != 0) || !writeAll(handle, content) ||
        fsync(handle) != 0 || rename(draft.c_str(), file->c_str()) != 0) {
        const std::string cause = std::generic_category().message(errno);
        unlink(draft.c_str());
        fail("write", path, cause);
    }
    syncFolder(file->parent_path());
}

void removeDrafts(const std::filesystem::path& path)
{
    const std::optional<std::filesystem::path> file = linkedFile(path);
    if (!file)
        return;
    const std::string name = file->filename().string();
    std::error_code error;
    // A draft that stays is tried again at the next write.
    for (const auto& entry : std::filesystem::directory_iterator(file->parent_path(), error))
        if (isDraftOf(name, entry.path().filename().string()))
            std::filesystem::remove(entry.path(), error);
}

} // namespace dve
