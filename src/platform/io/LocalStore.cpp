#include "platform/io/LocalStore.h"

#include "foundation/Scope.h"
#include "foundation/SideThread.h"
#include "foundation/markup/Json.h"
#include "foundation/reflection/Reflection.h"
#include "platform/io/Files.h"
#include "platform/stage/Diagnostics.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace dve {

namespace fs = std::filesystem;

namespace {

/// A save tries as often to find the file as it left it; a file that another program writes in place may
/// read as broken for a moment.
constexpr int attemptsPerSave = 5;
/// How long the save waits for the folder before it says so; it waits on.
constexpr std::chrono::seconds lockPatience(5);
/// How long the save holds the folder for the game's thread to merge what the file holds, which it does
/// between two frames.
constexpr std::chrono::milliseconds replyPatience(500);

std::string unusable(const fs::path& file, const std::string& fate, std::string_view cause)
{
    return fmt::format("The store {} is unusable and {}. {}", file.string(), fate, cause);
}

std::string leftAsItIs(std::string_view cause)
{
    return fmt::format("{}. The store is left as it is, and nothing is saved to it until the program starts "
                       "again.",
                       cause);
}

/// An object, or a `FormatError`.
Ref<DynamicObject> parseStore(const Bytes& bytes, JsonMemberTexts& texts)
{
    const Value content = parseJson(asText(bytes), texts);
    if (!content.isObject() || content.as<Array>())
        throw FormatError("It holds no JSON object.");
    return content.as<DynamicObject>();
}

/// Nested once, as in the file, so that whatever passes here can also be written.
Value plainCopy(const Value& value)
{
    return parseJson(toJson(Array::of({value}))).as<Array>()->at(0);
}

/// Whether the two read alike from JSON: as null, undefined, NaN and the infinities all write as null and -0
/// as 0, that they write alike does not tell.
bool readAlike(const Value& a, const Value& b)
{
    if (a.kind() != b.kind())
        return false;
    if (a.isNumber())
        return std::isnan(a.number())
                   ? std::isnan(b.number())
                   : a.number() == b.number() && std::signbit(a.number()) == std::signbit(b.number());
    if (!a.isObject())
        return a == b;
    const Array* list = a.as<Array>();
    const Array* otherList = b.as<Array>();
    if (list || otherList)
        return list && otherList && std::ranges::equal(list->items, otherList->items, readAlike);
    DynamicObject* object = a.as<DynamicObject>();
    DynamicObject* other = b.as<DynamicObject>();
    if (!object || !other)
        return a == b;
    const std::vector<Name> names = object->memberNames();
    return names == other->memberNames() && std::ranges::all_of(names, [&](Name name) {
               return readAlike(object->getMember(name), other->getMember(name));
           });
}

} // namespace

LocalStore::LocalStore(std::optional<fs::path> file) : _file(std::move(file))
{
    if (!_file)
        return;
    try {
        if (Ref<DynamicObject> content = readStored(_texts))
            _data = std::move(content);
        // A player may make the store read-only to keep a best score as it stands.
        requireWritable(*_file);
    } catch (const FormatError& error) {
        try {
            Diagnostics::report(
                unusable(*_file, "is kept as " + moveAside(*_file).filename().string(), error.what()));
        } catch (const IOError&) {
            Diagnostics::report(unusable(*_file, "cannot be moved aside", error.what()));
        }
    } catch (const IOError& error) {
        // What it holds may be the best score of years; a save must not replace it.
        _unread = true;
        Diagnostics::report(leftAsItIs(error.what()));
    }
}

LocalStore::~LocalStore() = default;

Value LocalStore::get(Name key) const
{
    const Value value = _data->getMember(key);
    return value.isObject() ? plainCopy(value) : value;
}

void LocalStore::set(Name key, const Value& value)
{
    try {
        Value copy = plainCopy(value);
        // A key that is stored again as it reads keeps what the file says, such as 1e400 for infinity.
        const Value* stored = _data->members().find(key);
        if (!stored || !(readAlike(*stored, value) || readAlike(*stored, copy))) {
            _changedKeys.insert(key);
            _texts.erase(key);
            _data->members().set(key, std::move(copy));
        }
        _refusedKeys.erase(key);
    } catch (const FormatError& error) {
        Diagnostics::report(fmt::format("Cannot store {}: {}", key, error.what()));
    }
}

std::string LocalStore::text(Name key) const
{
    const auto found = _texts.find(key);
    return found != _texts.end() ? found->second : toJson(_data->getMember(key), JsonLayout::OneLine);
}

Ref<DynamicObject> LocalStore::readStored(JsonMemberTexts& texts)
{
    texts.clear();
    std::error_code error;
    if (!fs::exists(*_file, error)) {
        if (error)
            throw IOError(fmt::format("Cannot read {}: {}", _file->string(), error.message()));
        return nullptr;
    }
    Bytes bytes = readFile(*_file);
    Ref<DynamicObject> content = parseStore(bytes, texts);
    _known = std::move(bytes);
    return content;
}

/// What the save's thread found in the file, under the folder's lock.
struct LocalStore::FileUnderLock {
    /// None for a file that is missing or cannot be read.
    std::optional<Bytes> bytes;
    /// Why a file that is there cannot be read.
    std::string unreadable;
};

/// Between the game's thread and the save's, which waits for the folder, reads and writes the file, and
/// touches no value of the store.
struct LocalStore::Exchange {
    enum class Reply { write, lookAgain, moveAsideAndWrite, giveUp };

    std::mutex mutex;
    std::condition_variable_any changed;

    // From the save's thread.
    /// What the game's thread is to answer: what the file holds under the lock.
    std::optional<FileUnderLock> toAnswer;
    /// Said once, when the folder has been held long.
    std::string waiting;
    bool saidWaiting = false;
    bool locked = false;
    /// Since when the save has not held the folder.
    std::chrono::steady_clock::time_point unlockedSince = std::chrono::steady_clock::now();
    /// From the moment that the save may no longer be stopped short of its rename.
    bool renaming = false;
    bool ended = false;
    bool saved = false;
    /// Why the save failed; empty when it saved, or was given up.
    std::string failedBy;
    /// Where a file that did not parse was moved.
    fs::path aside;

    // From the game's thread.
    std::optional<Reply> reply;
    Bytes content;

    /// The save's thread: waits for the folder, and asks what to write until it is in place.
    void run(const std::stop_token& stop, const fs::path& file);
    /// Waits for the folder, and says so once when that takes long; false when the save is given up.
    bool takeFolder(const std::stop_token& stop, const fs::path& file,
                    std::optional<FileReplacement>& replacement);
    static FileUnderLock look(const FileReplacement& replacement, const fs::path& file);
    /// None when the game's thread did not reply in time, or the save is given up.
    std::optional<Reply> ask(const std::stop_token& stop, FileUnderLock seen);
    /// None when the save is given up.
    std::optional<Reply> awaitReply(const std::stop_token& stop);
};

void LocalStore::Exchange::run(const std::stop_token& stop, const fs::path& file)
{
    bool isSaved = false;
    std::string cause;
    fs::path movedAside;
    try {
        std::optional<FileReplacement> replacement;
        // A reply that came once the folder had been let go, and what the file held when it was asked for.
        std::optional<Reply> lateReply;
        std::optional<Bytes> lateReplyFor;
        // Each look at the file under the lock ends in one of six ways: the folder is let go for a reply that
        // is late, the save is given up, the file is looked at again, it is moved aside and written, or
        // written, and the write is in place or finds the file changed since the look.
        while (!stop.stop_requested()) {
            if (!replacement && !takeFolder(stop, file, replacement))
                break;
            FileUnderLock seen = look(*replacement, file);
            std::optional<Reply> reply;
            // A late reply still holds while the file holds what it answered.
            if (lateReply && *lateReply != Reply::lookAgain && seen.unreadable.empty() &&
                seen.bytes == lateReplyFor)
                reply = lateReply;
            lateReply.reset();
            if (!reply) {
                lateReplyFor = seen.bytes;
                reply = ask(stop, std::move(seen));
            }
            if (!reply) {
                // The game's thread is busy, or stands still: the others may use the folder meanwhile.
                replacement.reset();
                lateReply = awaitReply(stop);
                continue;
            }
            if (*reply == Reply::giveUp)
                break;
            if (*reply == Reply::lookAgain) {
                replacement->lookAgain();
                continue;
            }
            if (*reply == Reply::moveAsideAndWrite)
                movedAside = replacement->moveAside();
            // The game's thread writes no more to it until it is asked again. The end of the program stops
            // the save at the latest before its rename, and then knows that it did not land.
            const auto mayRename = [&] {
                const std::scoped_lock lock(mutex);
                renaming = !stop.stop_requested();
                return renaming;
            };
            if (replacement->replaceIfUnchanged(content, mayRename)) {
                isSaved = true;
                break;
            }
        }
    } catch (const std::exception& failure) {
        cause = failure.what();
    }
    const std::scoped_lock lock(mutex);
    ended = true;
    saved = isSaved;
    failedBy = std::move(cause);
    aside = std::move(movedAside);
    changed.notify_all();
}

bool LocalStore::Exchange::takeFolder(const std::stop_token& stop, const fs::path& file,
                                      std::optional<FileReplacement>& replacement)
{
    while (!replacement && !stop.stop_requested()) {
        try {
            replacement.emplace(file, lockPatience, stop);
        } catch (const FolderBusyError& error) {
            const std::scoped_lock lock(mutex);
            if (!saidWaiting && !stop.stop_requested()) {
                waiting = error.what();
                saidWaiting = true;
            }
            changed.notify_all();
        }
    }
    const std::scoped_lock lock(mutex);
    locked = replacement.has_value();
    changed.notify_all();
    return locked;
}

LocalStore::FileUnderLock LocalStore::Exchange::look(const FileReplacement& replacement, const fs::path& file)
{
    FileUnderLock seen{replacement.seen(), {}};
    if (std::error_code error; !seen.bytes && (fs::exists(file, error) || error))
        try {
            readFile(file);
        } catch (const IOError& failure) {
            seen.unreadable = failure.what();
        }
    return seen;
}

std::optional<LocalStore::Exchange::Reply> LocalStore::Exchange::ask(const std::stop_token& stop,
                                                                     FileUnderLock seen)
{
    std::unique_lock lock(mutex);
    toAnswer = std::move(seen);
    reply.reset();
    changed.notify_all();
    const auto end = std::chrono::steady_clock::now() + replyPatience;
    if (!changed.wait_until(lock, stop, end, [this] { return reply.has_value(); }))
        return std::nullopt;
    return reply;
}

std::optional<LocalStore::Exchange::Reply> LocalStore::Exchange::awaitReply(const std::stop_token& stop)
{
    std::unique_lock lock(mutex);
    locked = false;
    unlockedSince = std::chrono::steady_clock::now();
    changed.notify_all();
    if (!changed.wait(lock, stop, [this] { return reply.has_value(); }))
        return std::nullopt;
    return reply;
}

void LocalStore::save()
{
    if (!_file || _unread)
        return;
    if (isSaving())
        _savesAgain = true;
    else if (!_changedKeys.empty())
        start();
}

void LocalStore::start()
{
    _attempts = 0;
    _savesAgain = false;
    _exchange = std::make_shared<Exchange>();
    // The save's thread makes no `Name` or `Value`, and reports and logs nothing: the names are interned,
    // and the reports delivered, on the game's thread alone, and a debug build stops at a breach. It owns
    // what it uses, so that the end of the program can leave it to a disk that does not answer.
    _writer = std::jthread([exchange = _exchange, file = *_file](const std::stop_token& stop) {
        const SideThread side;
        exchange->run(stop, file);
    });
}

void LocalStore::deliver()
{
    if (!isSaving())
        return;
    std::unique_lock lock(_exchange->mutex);
    // At the end of the program a line of its own says that the save waits.
    if (std::string waiting = std::exchange(_exchange->waiting, {}); !waiting.empty() && !_ending)
        reportOnce(fmt::format("{}. It is saved once the folder is free, and the game plays on.", waiting));
    if (std::optional<FileUnderLock> seen = std::exchange(_exchange->toAnswer, std::nullopt)) {
        lock.unlock();
        // The save's thread waits for the reply, and reads nothing of what it is given until then.
        try {
            answer(*seen);
        } catch (const std::exception& error) {
            // The save ends, and what it was to write is saved by the next.
            reportOnce(fmt::format("Cannot write {}: {}", _file->string(), error.what()));
            const std::scoped_lock replying(_exchange->mutex);
            _exchange->reply = Exchange::Reply::giveUp;
        }
        _exchange->changed.notify_all();
        return;
    }
    if (!_exchange->ended)
        return;
    const bool saved = _exchange->saved;
    const std::string failedBy = _exchange->failedBy;
    const fs::path aside = _exchange->aside;
    lock.unlock();
    _writer.join();
    _writer = {};
    if (!aside.empty())
        Diagnostics::report(unusable(*_file, "is kept as " + aside.filename().string(), _brokenBy));
    conclude(saved, failedBy);
    if (_savesAgain)
        save();
}

void LocalStore::answer(const FileUnderLock& seen)
{
    using Reply = Exchange::Reply;
    ++_attempts;
    const bool lastTry = _attempts >= attemptsPerSave;
    std::optional<Reply> reply;
    if (_attempts > attemptsPerSave) {
        reportOnce(fmt::format("Cannot write {}: Another program changed it at each of {} tries",
                               _file->string(), attemptsPerSave));
        reply = Reply::giveUp;
    } else if (!seen.unreadable.empty()) {
        // Another program may be writing it in place just now; at the last try it is left as it is.
        reply = lastTry ? Reply::giveUp : Reply::lookAgain;
        if (lastTry) {
            _unread = true;
            Diagnostics::report(leftAsItIs(seen.unreadable));
        }
    } else {
        _merged = nullptr;
        _mergedTexts.clear();
        // What is stored from here on is written by this save.
        _savingKeys.merge(_changedKeys);
        _changedKeys.clear();
        try {
            // The store holds what the file holds, and what was stored since: nothing to read again.
            if (seen.bytes && seen.bytes != _known) {
                _merged = parseStore(*seen.bytes, _mergedTexts);
                for (const Name key : _data->memberNames())
                    if (_savingKeys.contains(key)) {
                        _merged->members().set(key, _data->getMember(key));
                        _mergedTexts.erase(key);
                    }
            }
            reply = Reply::write;
        } catch (const FormatError& error) {
            _mergedTexts.clear();
            _brokenBy = error.what();
            // What cannot be read is kept aside, at the last try, and the store is written as it is.
            reply = lastTry ? Reply::moveAsideAndWrite : Reply::lookAgain;
        }
    }
    if (reply == Reply::write || reply == Reply::moveAsideAndWrite)
        _exchange->content =
            toBytes(toJson(_merged ? _merged : _data, _merged ? _mergedTexts : _texts) + '\n');
    const std::scoped_lock lock(_exchange->mutex);
    _exchange->reply = reply;
}

void LocalStore::conclude(bool saved, const std::string& failure)
{
    if (saved) {
        // What was stored while the file was written is the store's too.
        if (_merged) {
            for (const Name key : _changedKeys) {
                _merged->members().set(key, _data->getMember(key));
                _mergedTexts.erase(key);
            }
            _data = std::move(_merged);
            _texts = std::move(_mergedTexts);
        }
        _savingKeys.clear();
        _lastReported.clear();
        _known = std::move(_exchange->content);
    } else {
        _changedKeys.merge(_savingKeys);
        _savingKeys.clear();
        if (!failure.empty())
            reportOnce(failure);
    }
    _merged = nullptr;
    _mergedTexts.clear();
    _exchange.reset();
}

void LocalStore::reportOnce(const std::string& failure)
{
    // A game saves at every round, and a full disk stays full.
    if (failure != _lastReported)
        Diagnostics::report(_lastReported = failure);
}

bool LocalStore::finish(std::chrono::milliseconds patience)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point now = Clock::now();
    const Clock::time_point end =
        patience >= std::chrono::duration_cast<std::chrono::milliseconds>(Clock::time_point::max() - now)
            ? Clock::time_point::max()
            : now + patience;
    for (deliver(); isSaving(); deliver()) {
        std::unique_lock lock(_exchange->mutex);
        const bool news = _exchange->changed.wait_until(lock, end, [this] {
            return _exchange->toAnswer || _exchange->ended || !_exchange->waiting.empty();
        });
        if (!news)
            return false;
    }
    return true;
}

void LocalStore::finishOrName(const EndOfSaves& end)
{
    _ending = true;
    const ScopeExit ended([this] { _ending = false; });
    bool said = false;
    const EndOfSaves::Clock::time_point giveUp = end.start + end.giveUp;
    const EndOfSaves::Clock::time_point folderGiveUp = std::min(end.start + end.folderGiveUp, giveUp);
    for (deliver(); isSaving(); deliver()) {
        std::unique_lock lock(_exchange->mutex);
        const bool locked = _exchange->locked;
        // A save that has only begun takes the folder at once, unless another program holds it.
        const EndOfSaves::Clock::time_point sayWaiting =
            std::max(end.start, _exchange->unlockedSince) + end.sayAfter;
        const EndOfSaves::Clock::time_point now = EndOfSaves::Clock::now();
        if (!locked && !said && now >= sayWaiting) {
            lock.unlock();
            Diagnostics::report(fmt::format("Saving {}: waiting for another program to let go of its folder",
                                            _file->string()));
            said = true;
            continue;
        }
        const EndOfSaves::Clock::time_point bound = locked ? giveUp : folderGiveUp;
        if (now >= bound) {
            lock.unlock();
            abandon();
            return;
        }
        _exchange->changed.wait_until(lock, locked || said ? bound : std::min(bound, sayWaiting), [&] {
            return _exchange->toAnswer || _exchange->ended || !_exchange->waiting.empty() ||
                   _exchange->locked != locked;
        });
    }
}

void LocalStore::abandon()
{
    bool locked = false;
    bool renaming = false;
    bool ended = false;
    bool reported = false;
    {
        // Under the lock by which the save asks leave to rename: once stopped, it does not land.
        std::unique_lock lock(_exchange->mutex);
        _writer.request_stop();
        locked = _exchange->locked;
        renaming = _exchange->renaming;
        // A wait for the folder sees the stop within a twentieth of a second; a disk may not answer at all.
        ended = _exchange->changed.wait_for(lock, std::chrono::milliseconds(locked ? 0 : 200),
                                            [this] { return _exchange->ended; });
        reported = _exchange->saved || !_exchange->failedBy.empty();
    }
    if (ended) {
        _savesAgain = false;
        deliver();
        if (reported)
            return;
    } else {
        // It owns what it uses, and ends by itself or with the program.
        _writer.detach();
        conclude(false, {});
    }
    if (renaming && !ended)
        Diagnostics::report(fmt::format("Saving {}: The program ended while the disk was putting the save in "
                                        "place, which it may not finish.",
                                        _file->string()));
    else
        Diagnostics::report(fmt::format(
            "Cannot write {}: The program ended while {}. What was stored since "
            "the last save is lost.",
            _file->string(), locked ? "the save was writing it" : "another program held its folder"));
}

bool LocalStore::flush()
{
    if (!_file)
        return true;
    save();
    finish(std::chrono::milliseconds::max());
    return !_unread && _changedKeys.empty();
}

} // namespace dve
