#pragma once

#include "foundation/Bytes.h"
#include "foundation/Error.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <stop_token>

namespace dve {

/// A file or a device cannot be read or written. The text names it and the cause.
class IOError : public Error {
public:
    using Error::Error;
};

/// Another copy of the program, or a script that takes turns with it, holds the folder of the file.
class FolderBusyError : public IOError {
public:
    using IOError::IOError;
};

/// No file or response may be larger, so that a wrong location cannot exhaust the memory.
inline constexpr std::size_t maxFileSize = 256U << 20;

/// The whole content of a regular file, or an `IOError`.
Bytes readFile(const std::filesystem::path& path);

/// Replaces a file's content so that the old content or the new stays, whole, even if the program is killed
/// or the power fails: the new content goes to a draft beside the file, which is renamed over it. A link is
/// written through, and stays: the file that it names gets the content. The file keeps its mode, and its
/// owner and group as far as the system lets the program; only the user can read a new one.
///
/// The replacements of the files of one folder by every copy of this program take turns: each holds a lock on
/// the folder (`flock`) from its start to its end, and at its start removes the drafts that replacements cut
/// short by a kill left. A program that edits a file while it holds that lock never meets a replacement.
/// A failure is an `IOError`, which names the file, and the link through which the path leads there.
class FileReplacement {
public:
    /// The replacement that another copy of the program makes takes milliseconds: this waits for it as long
    /// as `patience`, or until `stop` is requested (which it sees within a twentieth of a second), and then
    /// fails with a `FolderBusyError`. It waits in the kernel, as other waiters for the lock do, and so gets
    /// its turn among them. Makes the folders that the path names if they are missing, but not those that a
    /// link names. Refuses a file that the user may not write, as `requireWritable` does.
    explicit FileReplacement(const std::filesystem::path& path,
                             std::chrono::milliseconds patience = std::chrono::seconds(5),
                             const std::stop_token& stop = {});
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    ~FileReplacement();

    /// Puts the content in place of the file, unless the file holds something else than it held when the
    /// replacement began or last gave way: then nothing changes, and false tells the caller to read it again.
    /// `mayRename`, when given, is asked once the content is on the disk, just before the rename: false
    /// leaves the file as it was, and returns false too.
    bool replaceIfUnchanged(ByteSpan content, const std::function<bool()>& mayRename = {});

    /// What the file holds as the replacement sees it: none for a file that is missing or cannot be read.
    const std::optional<Bytes>& seen() const { return _seen; }
    /// Looks at the file again, for a caller that could not make sense of what it held.
    void lookAgain();
    /// Moves what the path names aside, as `moveAside` does, so that the replacement makes a new file there.
    /// The name that it was given.
    std::filesystem::path moveAside();

private:
    /// A descriptor that is closed on every path, so that no lock outlives its replacement.
    class Descriptor {
    public:
        Descriptor() = default;
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        ~Descriptor() { reset(); }
        int get() const { return _handle; }
        void reset(int handle = -1);

    private:
        int _handle = -1;
    };

    [[noreturn]] void fail(const std::string& cause) const;
    void syncFolder() const;

    std::filesystem::path _path;
    /// Where the system writes, past the links.
    std::filesystem::path _file;
    /// The first link on the way there; none when there is none.
    std::filesystem::path _link;
    /// Holds the lock, when the folder can be locked at all.
    Descriptor _folder;
    /// What the file held when it was last looked at; none for a file that is missing or cannot be read.
    std::optional<Bytes> _seen;
};

/// The lock on a file's folder with which its replacements take turns (see `FileReplacement`), for a reader
/// that must not meet a replacement, or a script's edit, half done. It waits as a replacement does. Where the
/// folder is missing or cannot be locked it holds nothing, and is not busy.
class FolderLock {
public:
    FolderLock(const std::filesystem::path& path, std::chrono::milliseconds patience,
               const std::stop_token& stop = {});
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// Another program held the folder for all of the patience.
    bool busy() const { return _busy; }

private:
    int _folder = -1;
    bool _busy = false;
};

/// The path, or for one that leads through a link, the file that it leads to and the first link on the way:
/// "/synced/Scores.json (through the link /data/Scores.json)". For a message.
std::string describeFile(const std::filesystem::path& path);

/// Keeps a file that cannot be used beside it, as NAME.corrupt, or NAME.corrupt-2 and so on: a link is moved
/// as it is, and the file that it names stays. The name that it was given, or an `IOError`.
std::filesystem::path moveAside(const std::filesystem::path& path);

/// An `IOError` for a file that exists and that the user may not write, or that its owner made read-only, or
/// whose disk is mounted read-only: nothing may replace it.
void requireWritable(const std::filesystem::path& path);

} // namespace dve
