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
#include <deque>
#include <fmt/ranges.h>
#include <mutex>
#include <span>
#include <thread>
#include <unordered_map>

namespace dve {

namespace fs = std::filesystem;

namespace {

/// A save tries as often to find the file as it left it, and the start to read it; a file that another
/// program writes in place may read as broken for a moment.
constexpr int attemptsPerSave = 5;
/// The start tries again a frame later.
constexpr std::chrono::milliseconds startPause(1000 / 60);
/// How long the start waits for the folder before it says so, and how long it waits on.
constexpr std::chrono::seconds startPatience(1);
constexpr std::chrono::seconds startPatienceAfterWords(4);
/// How many of the keys that another program changed the game's thread reads at a frame.
constexpr std::size_t settledPerFrame = 200;
/// How long the save waits for the folder before it says so; it waits on.
constexpr std::chrono::seconds lockPatience(5);
/// How long the save holds the folder for the game's thread to say what to do with what the file holds,
/// which it does between two frames.
constexpr std::chrono::milliseconds replyPatience(500);

/// `named` as `describeFile` names it.
std::string unusable(const std::string& named, const std::string& fate, std::string_view cause)
{
    return fmt::format("The store {} is unusable and {}. {}", named, fate, cause);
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

/// The same as texts, for the save's thread; none for no bytes.
JsonMembers storedMembers(const Bytes* bytes)
{
    if (!bytes)
        return {};
    std::optional<JsonMembers> members = parseJsonMembers(asText(*bytes));
    if (!members)
        throw FormatError("It holds no JSON object.");
    return std::move(*members);
}

/// The members with the changes in place of theirs, and those that they lack after them.
std::string spliced(JsonMembers members, const JsonMembers& changes)
{
    SideThread::require("merges a store with its file");
    // No member moves, and no name that the places see.
    members.reserve(members.size() + changes.size());
    std::unordered_map<std::string_view, std::size_t> places;
    for (std::size_t place = 0; place < members.size(); ++place)
        places.emplace(members[place].first, place);
    for (const auto& [key, text] : changes)
        if (const auto found = places.find(key); found != places.end())
            members[found->second].second = text;
        else
            members.emplace_back(key, text);
    return toJsonObject(members) + '\n';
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

/// The keys whose new values a save that did not land leaves out of the file.
std::string lossOf(const std::vector<std::string>& keys)
{
    // A store of the game's own holds a few keys; another program may have stored many.
    constexpr std::size_t named = 10;
    if (keys.size() == 1)
        return fmt::format("The new value of {} is lost.", keys.front());
    const std::span shown(keys.data(), std::min(keys.size(), named));
    const std::string first = fmt::format("{}", fmt::join(shown.first(shown.size() - 1), ", "));
    if (keys.size() > named)
        return fmt::format("The new values of {}, {} and {} more keys are lost.", first, shown.back(),
                           keys.size() - named);
    return fmt::format("The new values of {} and {} are lost.", first, shown.back());
}

} // namespace

/// What another program changed in the file since the store last held the same: the text of each key whose
/// text differs, and none for each that it removed; and those keys, in the order of the file.
struct LocalStore::FileChanges {
    std::unordered_map<std::string, std::optional<std::string>> texts;
    std::deque<std::string> order;

    FileChanges() = default;
    FileChanges(const JsonMembers& before, const JsonMembers& after)
    {
        SideThread::require("compares a store's file with what it held");
        std::unordered_map<std::string_view, std::string_view> old;
        for (const auto& [key, text] : before)
            old.emplace(key, text);
        for (const auto& [key, text] : after) {
            const auto found = old.find(key);
            if (found == old.end() || found->second != text)
                add(key, text);
            if (found != old.end())
                old.erase(found);
        }
        for (const auto& [key, text] : before)
            if (old.contains(key))
                add(key, std::nullopt);
    }

    void add(const std::string& key, std::optional<std::string> text)
    {
        if (texts.insert_or_assign(key, std::move(text)).second)
            order.push_back(key);
    }
};

LocalStore::LocalStore(std::optional<fs::path> file)
    : _file(std::move(file)), _unsettled(std::make_unique<FileChanges>())
{
    if (!_file)
        return;
    _named = describeFile(*_file);
    try {
        // A script that edits the store holds its folder while the file is half written.
        std::optional<FolderLock> turn;
        turn.emplace(*_file, startPatience);
        if (turn->busy()) {
            Diagnostics::report(
                fmt::format("Waiting for another program to let the folder of the store {} go: "
                            "the game starts once it is read, or in {} seconds without it.",
                            describeFile(*_file), startPatienceAfterWords.count()));
            turn.emplace(*_file, startPatienceAfterWords);
        }
        if (turn->busy())
            throw FolderBusyError(
                fmt::format("Cannot read {}: Another program has held its folder for {} seconds",
                            describeFile(*_file), (startPatience + startPatienceAfterWords).count()));
        try {
            readStored();
        } catch (const FormatError& error) {
            const std::string named = describeFile(*_file);
            try {
                Diagnostics::report(
                    unusable(named, "is kept as " + moveAside(*_file).filename().string(), error.what()));
            } catch (const IOError&) {
                Diagnostics::report(unusable(named, "cannot be moved aside", error.what()));
            }
            return;
        }
        // A player may make the store read-only to keep a best score as it stands.
        requireWritable(*_file);
    } catch (const IOError& error) {
        // What it holds may be the best score of years; a save must not replace it.
        _unread = true;
        Diagnostics::report(leftAsItIs(error.what()));
    }
}

LocalStore::~LocalStore() = default;

void LocalStore::readStored()
{
    for (int attempt = 1;; ++attempt) {
        try {
            std::error_code error;
            if (!fs::exists(*_file, error)) {
                if (error)
                    throw IOError(fmt::format("Cannot read {}: {}", describeFile(*_file), error.message()));
                return;
            }
            Bytes bytes = readFile(*_file);
            _data = parseStore(bytes, _texts);
            _known = std::make_shared<const Bytes>(std::move(bytes));
            return;
        } catch (const Error&) {
            if (attempt == attemptsPerSave)
                throw;
        }
        std::this_thread::sleep_for(startPause);
    }
}

Value LocalStore::get(Name key) const
{
    settle(key.str());
    const Value value = _data->getMember(key);
    return value.isObject() ? plainCopy(value) : value;
}

std::vector<Name> LocalStore::keys() const
{
    settleSome(_unsettled->order.size());
    return _data->memberNames();
}

void LocalStore::set(Name key, const Value& value)
{
    try {
        settle(key.str());
        Value copy = plainCopy(value);
        // A key that is stored again as it reads keeps what the file says, such as 1e400 for infinity.
        const Value* stored = _data->members().find(key);
        if (!stored || !(readAlike(*stored, value) || readAlike(*stored, copy))) {
            if (_changedKeys.insert(key).second)
                _changeOrder.push_back(key);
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
    settle(key.str());
    const auto found = _texts.find(key);
    return found != _texts.end() ? found->second : toJson(_data->getMember(key), JsonLayout::OneLine);
}

void LocalStore::settle(const std::string& key) const
{
    const auto found = _unsettled->texts.find(key);
    if (found == _unsettled->texts.end())
        return;
    const Name name(key);
    if (!found->second) {
        _data->members().erase(name);
        _texts.erase(name);
    } else {
        try {
            _data->members().set(name, parseJson(*found->second));
            _texts.insert_or_assign(name, std::move(*found->second));
        } catch (const FormatError&) {
            // The save's thread has read it as JSON already.
        }
    }
    _unsettled->texts.erase(found);
}

void LocalStore::settleSome(std::size_t count) const
{
    for (; count > 0 && !_unsettled->order.empty(); --count) {
        settle(_unsettled->order.front());
        _unsettled->order.pop_front();
    }
}

/// What the save's thread found in the file, under the folder's lock.
struct LocalStore::FileUnderLock {
    /// None for a file that is missing or cannot be read.
    std::optional<Bytes> bytes;
    /// Why a file that is there cannot be read.
    std::string unreadable;
    /// Why one that was read does not parse.
    std::string broken;
};

/// Between the game's thread and the save's, which waits for the folder, reads and writes the file, and
/// makes no `Name` or `Value`: it works on the texts of the keys.
struct LocalStore::Exchange {
    enum class Reply { write, lookAgain, moveAsideAndWrite, giveUp };

    /// What the file held when the store was last the same, and the texts of the keys that were stored with
    /// a new value since, in the order in which they were: what the store holds.
    Exchange(std::shared_ptr<const Bytes> known, JsonMembers changes)
        : known(std::move(known)), changes(std::move(changes))
    {
    }

    const std::shared_ptr<const Bytes> known;
    const JsonMembers changes;

    std::mutex mutex;
    std::condition_variable_any changed;

    // From the save's thread.
    /// The file as `describeFile` names it when the save began; taken by the game's thread.
    std::string named;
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
    /// Where a file that did not parse was moved, and the file as it was named before.
    fs::path aside;
    std::string asideNamed;
    /// What the save writes, once the game's thread has answered; it reads nothing of it until it is asked
    /// again. And what the file held otherwise than the store.
    Bytes content;
    FileChanges fileChanges;

    // From the game's thread.
    std::optional<Reply> reply;

    /// The save's thread: waits for the folder, and asks what to write until it is in place.
    void run(const std::stop_token& stop, const fs::path& file);
    /// Waits for the folder, and says so once when that takes long; false when the save is given up.
    bool takeFolder(const std::stop_token& stop, const fs::path& file,
                    std::optional<FileReplacement>& replacement);
    /// Reads what the file holds, and makes what the save would write over it.
    FileUnderLock look(const FileReplacement& replacement, const fs::path& file);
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
    std::string movedAsideNamed;
    try {
        {
            // The link may lead elsewhere by now; the game's thread names the file as its saves find it.
            std::string described = describeFile(file);
            const std::scoped_lock lock(mutex);
            named = std::move(described);
        }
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
                // A save that the game gave up stays given up, whatever the file holds by now.
                if (lateReply == Reply::giveUp)
                    break;
                continue;
            }
            if (*reply == Reply::giveUp)
                break;
            if (*reply == Reply::lookAgain) {
                replacement->lookAgain();
                continue;
            }
            if (*reply == Reply::moveAsideAndWrite) {
                movedAsideNamed = describeFile(file);
                movedAside = replacement->moveAside();
            }
            // The end of the program stops the save at the latest before its rename, and then knows that it
            // did not land.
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
    asideNamed = std::move(movedAsideNamed);
    changed.notify_all();
}

bool LocalStore::Exchange::takeFolder(const std::stop_token& stop, const fs::path& file,
                                      std::optional<FileReplacement>& replacement)
{
    while (!replacement && !stop.stop_requested()) {
        try {
            replacement.emplace(file, lockPatience, stop);
        } catch (const FolderBusyError&) {
            const std::scoped_lock lock(mutex);
            if (!saidWaiting && !stop.stop_requested()) {
                waiting = fmt::format("Saving {}: Another program has held its folder for {} seconds",
                                      describeFile(file), lockPatience.count());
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
    FileUnderLock seen{replacement.seen(), {}, {}};
    if (std::error_code error; !seen.bytes && (fs::exists(file, error) || error))
        try {
            readFile(file);
        } catch (const IOError& failure) {
            seen.unreadable = failure.what();
        }
    if (!seen.unreadable.empty())
        return seen;
    // The game's thread reads none of these until it has answered, nor this thread until it is answered.
    fileChanges = {};
    const JsonMembers store = storedMembers(known.get());
    try {
        // A file that holds what the store was made from needs no second reading.
        const bool same = seen.bytes && known && *seen.bytes == *known;
        const JsonMembers now = !seen.bytes || same ? store : storedMembers(&*seen.bytes);
        if (seen.bytes && !same)
            fileChanges = FileChanges(store, now);
        content = toBytes(spliced(now, changes));
    } catch (const FormatError& error) {
        seen.broken = error.what();
        // Kept aside at the last try, and replaced by the store as it is.
        content = toBytes(spliced(store, changes));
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
    // What is stored from here on is written by the next save. The texts are made here, where the values
    // are: a few keys at a save.
    JsonMembers changes;
    changes.reserve(_changeOrder.size());
    for (const Name key : _changeOrder)
        changes.emplace_back(key.str(), toJsonMember(_data->getMember(key)));
    _savingKeys = std::exchange(_changedKeys, {});
    _savingOrder = std::exchange(_changeOrder, {});
    _exchange = std::make_shared<Exchange>(_known, std::move(changes));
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
    settleSome(settledPerFrame);
    if (!isSaving())
        return;
    std::unique_lock lock(_exchange->mutex);
    if (std::string named = std::exchange(_exchange->named, {}); !named.empty())
        _named = std::move(named);
    // At the end of the program a line of its own says that the save waits.
    if (std::string waiting = std::exchange(_exchange->waiting, {}); !waiting.empty() && !_ending)
        reportOnce(fmt::format("{}. The save waits until it is free, and the game plays on.", waiting));
    if (std::optional<FileUnderLock> seen = std::exchange(_exchange->toAnswer, std::nullopt)) {
        lock.unlock();
        // The save's thread waits for the reply, and reads nothing of what it is given until then.
        try {
            answer(*seen);
        } catch (const std::exception& error) {
            // The save ends, and what it was to write is saved by the next.
            fail(fmt::format("Cannot write {}: {}", _named, error.what()));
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
    lock.unlock();
    _writer.join();
    _writer = {};
    if (!_exchange->aside.empty())
        Diagnostics::report(
            unusable(_exchange->asideNamed, "is kept as " + _exchange->aside.filename().string(), _brokenBy));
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
        fail(fmt::format("Cannot write {}: Another program changed it at each of {} tries", _named,
                         attemptsPerSave));
        reply = Reply::giveUp;
    } else if (!seen.unreadable.empty()) {
        // Another program may be writing it in place just now; at the last try it is left as it is.
        reply = lastTry ? Reply::giveUp : Reply::lookAgain;
        if (lastTry) {
            _unread = true;
            Diagnostics::report(leftAsItIs(seen.unreadable));
        }
    } else if (!seen.broken.empty()) {
        _brokenBy = seen.broken;
        // What cannot be read is kept aside, at the last try, and the store is written as it is.
        reply = lastTry ? Reply::moveAsideAndWrite : Reply::lookAgain;
    } else {
        reply = Reply::write;
    }
    const std::scoped_lock lock(_exchange->mutex);
    _exchange->reply = reply;
}

void LocalStore::conclude(bool saved, const std::string& failure)
{
    if (saved) {
        // What another program wrote is the store's too, but for what the store wrote or stored since.
        FileChanges& changes = _exchange->fileChanges;
        if (_unsettled->texts.empty())
            *_unsettled = std::move(changes);
        else
            for (const std::string& key : changes.order)
                _unsettled->add(key, std::move(changes.texts.at(key)));
        for (const std::vector<Name>* keys : {&_savingOrder, &_changeOrder})
            for (const Name key : *keys)
                _unsettled->texts.erase(key.str());
        _savingKeys.clear();
        _savingOrder.clear();
        _lastReported.clear();
        _failure.clear();
        _known = std::make_shared<const Bytes>(std::move(_exchange->content));
    } else {
        _savingKeys.merge(_changedKeys);
        _changedKeys = std::move(_savingKeys);
        std::erase_if(_changeOrder,
                      [&](Name key) { return std::ranges::find(_savingOrder, key) != _savingOrder.end(); });
        _savingOrder.insert(_savingOrder.end(), _changeOrder.begin(), _changeOrder.end());
        _changeOrder = std::exchange(_savingOrder, {});
        _savingKeys.clear();
        if (!failure.empty())
            fail(failure);
    }
    _exchange.reset();
}

void LocalStore::fail(std::string failure)
{
    if (!_ending)
        reportOnce(failure);
    _failure = std::move(failure);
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
    // What a save that failed left is the end's to save: once, for a full disk may stay full.
    bool triedAgain = false;
    const EndOfSaves::Clock::time_point giveUp = end.start + end.giveUp;
    const EndOfSaves::Clock::time_point folderGiveUp = std::min(end.start + end.folderGiveUp, giveUp);
    for (deliver();; deliver()) {
        if (!isSaving()) {
            if (triedAgain || !_file || _unread || _changedKeys.empty())
                break;
            triedAgain = true;
            start();
            continue;
        }
        std::unique_lock lock(_exchange->mutex);
        const bool locked = _exchange->locked;
        // A save that has only begun takes the folder at once, unless another program holds it.
        const EndOfSaves::Clock::time_point sayWaiting =
            std::max(end.start, _exchange->unlockedSince) + end.sayAfter;
        const EndOfSaves::Clock::time_point now = EndOfSaves::Clock::now();
        if (!locked && !said && now >= sayWaiting) {
            lock.unlock();
            Diagnostics::report(
                fmt::format("Saving {}: waiting for another program to let go of its folder", _named));
            said = true;
            continue;
        }
        // A save that began late in the end has its while to take the folder before it counts as kept from
        // it.
        const EndOfSaves::Clock::time_point bound =
            locked ? giveUp : std::min(giveUp, std::max(folderGiveUp, sayWaiting));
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
    // A store that could not be read at the start has said that nothing is saved to it.
    if (_file && !_unread && !_changedKeys.empty())
        nameLoss();
}

void LocalStore::nameLoss()
{
    const std::vector<std::string> lost = lostKeys(_known.get());
    if (lost.empty()) {
        if (!_failure.empty())
            reportOnce(_failure);
        return;
    }
    Diagnostics::report(_failure.empty()
                            ? fmt::format("Cannot write {}: The program ended before it could save again. {}",
                                          _named, lossOf(lost))
                            : fmt::format("{}. {}", _failure, lossOf(lost)));
}

void LocalStore::abandon()
{
    bool locked = false;
    bool renaming = false;
    bool ended = false;
    bool concluded = false;
    // The end may leave the save to the disk, which still reads what it writes.
    const std::shared_ptr<Exchange> exchange = _exchange;
    {
        // Under the lock by which the save asks leave to rename: once stopped, it does not land.
        std::unique_lock lock(exchange->mutex);
        _writer.request_stop();
        locked = exchange->locked;
        renaming = exchange->renaming;
        if (!exchange->named.empty())
            _named = exchange->named;
        // A wait for the folder sees the stop within a twentieth of a second; a disk may not answer at all.
        ended = exchange->changed.wait_for(lock, std::chrono::milliseconds(locked ? 0 : 200),
                                           [&] { return exchange->ended; });
        // It landed, or its failure is named when it is delivered.
        concluded = exchange->saved || !exchange->failedBy.empty();
    }
    if (ended) {
        _savesAgain = false;
        deliver();
    } else {
        // It owns what it uses, and ends by itself or with the program.
        _writer.detach();
        conclude(false, {});
    }
    // It landed, or failed: what the file lacks is named with the failure.
    if (concluded) {
        nameLoss();
        return;
    }
    const bool landing = renaming && !ended;
    // Against what the file holds once the disk has put that save in place, or what it holds as last seen.
    const std::vector<std::string> lost = lostKeys(landing ? &exchange->content : _known.get());
    const std::string loss = lost.empty() ? std::string() : " " + lossOf(lost);
    if (landing)
        Diagnostics::report(fmt::format("Saving {}: The program ended while the disk was putting the save in "
                                        "place, which it may not finish.{}",
                                        _named, loss));
    else
        Diagnostics::report(
            fmt::format("{} {}: The program ended while {}.{}", lost.empty() ? "Saving" : "Cannot write",
                        _named, locked ? "the save was writing it" : "another program held its folder",
                        lost.empty() ? " The file holds all that was stored already." : loss));
}

std::vector<std::string> LocalStore::lostKeys(const Bytes* file) const
{
    // Both were written or read whole by this program.
    const JsonMembers members = storedMembers(file);
    std::unordered_map<std::string_view, std::string_view> kept;
    for (const auto& [key, text] : members)
        kept.emplace(key, text);
    std::vector<std::string> lost;
    for (const Name key : _changeOrder) {
        const auto found = kept.find(key.str());
        if (found == kept.end() || !readAlike(parseJson(found->second), _data->getMember(key)))
            lost.push_back(key.str());
    }
    return lost;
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
