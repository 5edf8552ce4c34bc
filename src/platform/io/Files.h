#pragma once

#include "foundation/Bytes.h"
#include "foundation/Error.h"

#include <filesystem>

namespace dve {

/// A file or a device cannot be read or written. The text names it and the cause.
class IOError : public Error {
public:
    using Error::Error;
};

/// No file or response may be larger, so that a wrong location cannot exhaust the memory.
inline constexpr std::size_t maxFileSize = 256U << 20;

/// The whole content of a regular file, or an `IOError`.
Bytes readFile(const std::filesystem::path& path);

/// Leaves the old content or the new, whole, even if the program is killed or the power fails. A link is
/// written through, and stays: the file that it names gets the content. A file keeps its mode; only the user
/// can read a new one. A failure is an `IOError`.
void writeFileAtomically(const std::filesystem::path& path, ByteSpan content);

/// Removes the drafts that writes cut short by a kill left beside the file, and nothing else. Nothing else
/// may be writing the file at the time.
void removeDrafts(const std::filesystem::path& path);

} // namespace dve
