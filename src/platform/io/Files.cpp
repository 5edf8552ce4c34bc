#include "platform/io/Files.h"

#include "foundation/Scope.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace dve {

namespace fs = std::filesystem;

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
std::optional<fs::path> linkedFile(fs::path path)
{
    // As many links as the system itself follows.
    for (int link = 0; link <= 40; ++link) {
        struct stat status {};
        if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return path;
        std::error_code error;
        const fs::path target = fs::read_symlink(path, error);
        if (error)
            return path;
        path = path.parent_path() / target;
    }
    return std::nullopt;
}

/// The file that the system writes for a path, past the links of the file and those of its folder, which a
/// player makes to keep the store elsewhere.
struct LinkedTarget {
    fs::path file;
    /// The first link on the way; none when there is none.
    fs::path link;
};

/// None for a loop of links.
std::optional<LinkedTarget> followLinks(const fs::path& path)
{
    const std::optional<fs::path> file = linkedFile(path);
    const std::optional<fs::path> folder = file ? linkedFile(file->parent_path()) : std::nullopt;
    if (!folder)
        return std::nullopt;
    LinkedTarget target{*folder / file->filename(), {}};
    if (*file != path)
        target.link = path;
    else if (*folder != file->parent_path())
        target.link = path.parent_path();
    return target;
}

/// The file that the system reads or writes for a path, and the link that leads there.
std::string describe(const fs::path& path, const LinkedTarget& target)
{
    if (target.link.empty())
        return path.string();
    std::error_code error;
    const fs::path file = fs::weakly_canonical(target.file, error);
    return fmt::format("{} (through the link {})", (error ? target.file : file).string(),
                       target.link.string());
}

[[noreturn]] void failToRead(const fs::path& path,
                             const std::string& cause = std::generic_category().message(errno))
{
    throw IOError(fmt::format("Cannot read {}: {}", describeFile(path), cause));
}

/// Names the file that the system was to write, and the link that leads there.
std::string writeFailure(const fs::path& path, const LinkedTarget& target, const std::string& cause)
{
    return fmt::format("Cannot write {}: {}", describe(path, target), cause);
}

[[noreturn]] void failToWrite(const fs::path& path, const LinkedTarget& target, const std::string& cause)
{
    throw IOError(writeFailure(path, target, cause));
}

/// What a failed call of the system says, for the user: a disk that is mounted read-only, as a file's own
/// mode may make the file.
std::string causeOf(int error)
{
    return error == EROFS ? "The disk is read-only" : std::generic_category().message(error);
}

/// Why a regular file may not be replaced, though rename could replace it all the same: the user may not
/// write it, or its owner may not, or its disk is read-only. None for a file that may be replaced.
std::optional<std::string> readOnlyCause(const fs::path& file)
{
    struct stat status {};
    if (stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    if ((status.st_mode & S_IWUSR) == 0)
        return "The file is read-only";
    // As the system would judge a write, with the effective user and capabilities.
    if (faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0 ||
        (errno != EACCES && errno != EPERM && errno != EROFS))
        return std::nullopt;
    return errno == EROFS ? causeOf(errno) : "The file is read-only";
}

/// "5 seconds", "250 milliseconds".
std::string describeSpan(std::chrono::milliseconds span)
{
    if (span.count() % 1000 == 0)
        return fmt::format("{} second{}", span.count() / 1000, span.count() == 1000 ? "" : "s");
    return fmt::format("{} milliseconds", span.count());
}

fs::path folderOf(const fs::path& file)
{
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

/// None for a file that is missing or cannot be read: what a reader makes of it.
std::optional<Bytes> contentOf(const fs::path& file)
{
    try {
        return readFile(file);
    } catch (const IOError&) {
        return std::nullopt;
    }
}

enum class Lock { taken, busy, unsupported };

/// Wakes a thread that waits for a folder's lock. Ignored where no waiter has set its handler.
constexpr int wakeSignal = SIGURG;
/// How often the waiter wakes to see whether its patience is spent or it is to stop.
constexpr std::chrono::milliseconds wakeInterval(50);

extern "C" void wakeWaiter(int /*signal*/)
{
}

/// A timer that interrupts this thread's blocking calls now and then, for as long as it lives.
class WakeTimer {
public:
    WakeTimer()
    {
        // Without SA_RESTART, so that a wait in the kernel returns.
        static const bool installed = [] {
            struct sigaction action {};
            action.sa_handler = wakeWaiter;
            sigemptyset(&action.sa_mask);
            return sigaction(wakeSignal, &action, nullptr) == 0;
        }();
        sigset_t wake;
        sigemptyset(&wake);
        sigaddset(&wake, wakeSignal);
        pthread_sigmask(SIG_UNBLOCK, &wake, &_mask);
        sigevent event{};
        event.sigev_notify = SIGEV_THREAD_ID;
        event.sigev_signo = wakeSignal;
        event._sigev_un._tid = gettid(); // sigev_notify_thread_id, which this C library does not name
        _armed = installed && timer_create(CLOCK_MONOTONIC, &event, &_timer) == 0;
        const timespec interval{0, std::chrono::nanoseconds(wakeInterval).count()};
        const itimerspec every{interval, interval};
        if (_armed && timer_settime(_timer, 0, &every, nullptr) != 0) {
            timer_delete(_timer);
            _armed = false;
        }
    }
    WakeTimer(const WakeTimer&) = delete;
    WakeTimer& operator=(const WakeTimer&) = delete;
    ~WakeTimer()
    {
        if (_armed)
            timer_delete(_timer);
        pthread_sigmask(SIG_SETMASK, &_mask, nullptr);
    }
    /// False where the system gave no timer: the caller then waits without blocking.
    bool armed() const { return _armed; }

private:
    timer_t _timer{};
    sigset_t _mask{};
    bool _armed = false;
};

/// Another copy of the program holds the folder only while it saves. Some file systems lock nothing. The wait
/// is in the kernel, as a script's `flock` waits, so that the lock passes to this waiter in its turn: one
/// that only tried now and then would lose it to every such script.
Lock lockFolder(int folder, std::chrono::milliseconds patience, const std::stop_token& stop)
{
    using namespace std::chrono;
    if (flock(folder, LOCK_EX | LOCK_NB) == 0)
        return Lock::taken;
    if (errno != EWOULDBLOCK && errno != EINTR)
        return Lock::unsupported;
    const steady_clock::time_point end = steady_clock::now() + patience;
    const WakeTimer timer;
    for (milliseconds pause(1);; pause = std::min(pause * 2, milliseconds(10))) {
        if (steady_clock::now() >= end || stop.stop_requested())
            return Lock::busy;
        if (flock(folder, timer.armed() ? LOCK_EX : LOCK_EX | LOCK_NB) == 0)
            return Lock::taken;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return Lock::unsupported;
        if (!timer.armed())
            std::this_thread::sleep_for(pause);
    }
}

/// Removes the drafts of the file that replacements cut short by a kill left: under the folder's lock, no
/// replacement that still runs has one. Only a plain file is a draft.
void removeDrafts(const fs::path& file)
{
    const std::string name = file.filename().string();
    std::error_code error;
    // A draft that stays is tried again at the next write.
    for (const fs::directory_entry& entry : fs::directory_iterator(folderOf(file), error))
        if (isDraftOf(name, entry.path().filename().string()) &&
            entry.symlink_status(error).type() == fs::file_type::regular)
            fs::remove(entry.path(), error);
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

} // namespace

Bytes readFile(const fs::path& path)
{
    // Opening a pipe would otherwise wait for its writer.
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0)
        failToRead(path);
    const ScopeExit closing([file] { close(file); });

    struct stat status {};
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode))
        failToRead(path, "Not a regular file");
    if (static_cast<std::size_t>(status.st_size) > maxFileSize)
        failToRead(path, "File too large");

    Bytes content(status.st_size);
    for (std::span rest(content); !rest.empty();) {
        const ssize_t count = TEMP_FAILURE_RETRY(read(file, rest.data(), rest.size()));
        if (count < 0)
            failToRead(path);
        if (count == 0)
            failToRead(path, "File shrank while it was read");
        rest = rest.subspan(count);
    }
    return content;
}

FileReplacement::FileReplacement(const fs::path& path, std::chrono::milliseconds patience,
                                 const std::stop_token& stop)
    : _path(path)
{
    const std::optional<LinkedTarget> target = followLinks(path);
    if (!target)
        fail(std::make_error_code(std::errc::too_many_symbolic_link_levels).message());
    _file = target->file;
    _link = target->link;
    std::error_code error;
    // A folder that exists as a dangling link is not made: the draft then names what is missing.
    if (path.has_parent_path() && !fs::create_directories(path.parent_path(), error) && error &&
        error != std::errc::file_exists)
        fail(error.message());

    if (const std::optional<std::string> cause = readOnlyCause(_file))
        fail(*cause);

    // Without leave to read the folder it is not locked, and the drafts in it are not seen.
    _folder.reset(open(folderOf(_file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const Lock lock = _folder.get() >= 0 ? lockFolder(_folder.get(), patience, stop) : Lock::unsupported;
    if (lock != Lock::taken)
        _folder.reset();
    if (lock == Lock::busy)
        throw FolderBusyError(writeFailure(
            _path, {_file, _link}, "Another program has held its folder for " + describeSpan(patience)));
    // Without the lock a draft may be another copy's, in the middle of its save.
    if (_folder.get() >= 0)
        removeDrafts(_file);
    _seen = contentOf(_file);
}

FileReplacement::~FileReplacement() = default;

void FileReplacement::Descriptor::reset(int handle)
{
    if (_handle >= 0)
        close(_handle);
    _handle = handle;
}

void FileReplacement::lookAgain()
{
    _seen = contentOf(_file);
}

fs::path FileReplacement::moveAside()
{
    const fs::path aside = dve::moveAside(_path);
    if (const std::optional<LinkedTarget> target = followLinks(_path)) {
        _file = target->file;
        _link = target->link;
    }
    _seen = contentOf(_file);
    return aside;
}

bool FileReplacement::replaceIfUnchanged(ByteSpan content, const std::function<bool()>& mayRename)
{
    std::string draft = folderOf(_file) / draftOf(_file.filename().string());
    const int handle = mkostemp(draft.data(), O_CLOEXEC);
    if (handle < 0)
        fail(causeOf(errno));
    const ScopeExit closing([handle] { close(handle); });
    const auto failing = [&] {
        const std::string cause = causeOf(errno);
        unlink(draft.c_str());
        fail(cause);
    };

    // The draft is the user's alone, which a new file stays; one that exists keeps its mode, and its owner
    // and group where the system lets the program: root gives both, a user a group of their own.
    struct stat status {};
    const bool exists = stat(_file.c_str(), &status) == 0 && S_ISREG(status.st_mode);
    if (exists && fchown(handle, status.st_uid, status.st_gid) != 0 &&
        fchown(handle, static_cast<uid_t>(-1), status.st_gid) != 0) {
        // Then it is the user's, and of the user's group, as a new file is.
    }
    if ((exists && fchmod(handle, status.st_mode & 07777) != 0) || !writeAll(handle, content) ||
        fsync(handle) != 0)
        failing();

    // What an edit wrote since the file was read would be lost: the caller reads it again. Only the instant
    // between this look and the rename is left.
    if (std::optional<Bytes> now = contentOf(_file); now != _seen) {
        unlink(draft.c_str());
        _seen = std::move(now);
        return false;
    }
    if (mayRename && !mayRename()) {
        unlink(draft.c_str());
        return false;
    }
    if (rename(draft.c_str(), _file.c_str()) != 0)
        failing();
    syncFolder();
    _seen = Bytes(content.begin(), content.end());
    return true;
}

void FileReplacement::syncFolder() const
{
    // Makes the rename last, also where the folder cannot be locked. Some file systems cannot, and the file
    // is in place either way.
    if (_folder.get() >= 0) {
        fsync(_folder.get());
        return;
    }
    Descriptor folder;
    folder.reset(open(folderOf(_file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0)
        fsync(folder.get());
}

void FileReplacement::fail(const std::string& cause) const
{
    failToWrite(_path, {_file, _link}, cause);
}

FolderLock::FolderLock(const fs::path& path, std::chrono::milliseconds patience, const std::stop_token& stop)
{
    const std::optional<LinkedTarget> target = followLinks(path);
    if (!target)
        return;
    _folder = open(folderOf(target->file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const Lock lock = _folder >= 0 ? lockFolder(_folder, patience, stop) : Lock::unsupported;
    _busy = lock == Lock::busy;
}

FolderLock::~FolderLock()
{
    if (_folder >= 0)
        close(_folder);
}

std::string describeFile(const fs::path& path)
{
    const std::optional<LinkedTarget> target = followLinks(path);
    return target ? describe(path, *target) : path.string();
}

fs::path moveAside(const fs::path& path)
{
    std::error_code error;
    fs::path aside = path.string() + ".corrupt";
    for (int number = 2; fs::exists(fs::symlink_status(aside, error)); ++number)
        aside = fmt::format("{}.corrupt-{}", path.string(), number);
    fs::rename(path, aside, error);
    if (error)
        throw IOError(error.message());
    return aside;
}

void requireWritable(const fs::path& path)
{
    if (const std::optional<LinkedTarget> target = followLinks(path))
        if (const std::optional<std::string> cause = readOnlyCause(target->file))
            failToWrite(path, *target, *cause);
}

} // namespace dve
