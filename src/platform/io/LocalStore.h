#pragma once

#include "foundation/Bytes.h"
#include "foundation/markup/Json.h"
#include "foundation/values/DynamicObject.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>
#include <unordered_set>

namespace dve {

/// When the end of the program, from its `start`, gives up on the saves that still run. A save waits for
/// another program's lock until `folderGiveUp`, and says so once it has waited `sayAfter` in the end; one
/// that begins later in the end waits `sayAfter` at least. A save that writes waits for the disk until
/// `giveUp`, which bounds the whole end.
struct EndOfSaves {
    using Clock = std::chrono::steady_clock;
    Clock::time_point start = Clock::now();
    /// A save of another program takes milliseconds, or some seconds on a slow disk.
    Clock::duration sayAfter = std::chrono::seconds(1);
    Clock::duration folderGiveUp = std::chrono::seconds(10);
    Clock::duration giveUp = std::chrono::seconds(15);
};

/// A named map from text keys to plain values, kept as one JSON file. Values are copied in and out.
///
/// What the file holds, the store reads at its start, when it takes its turn with the saves of other copies
/// of the program and with the scripts that hold the same lock: a store that is read whole, not as a script
/// leaves it in the middle of an edit. The start waits for that turn, for the best score must be known
/// before a run can beat it: it says after a second what it waits for, and gives up after five.
///
/// A save does its work on bytes and texts on a thread of its own, which makes no `Name` and no `Value`:
/// the game's thread hands it the text of each key that was stored with a new value, and it reads what the
/// file holds then, puts those texts in place of the file's, or after them, and writes the result. What
/// another program changed meanwhile comes back as the texts of those keys, which the game's thread reads
/// into values a few at each frame, or at once when one is asked for. So a frame's share of a save stays
/// small however large the store grows.
class LocalStore {
public:
    /// Reads the file, if there is one, under the lock of its folder and at as many tries as a save makes.
    /// A file that was read and does not parse is reported and moved aside, and the store starts empty. A
    /// file that cannot be read, or whose folder another program holds for too long, is reported and left
    /// as it is: the store starts empty and writes nothing over it in this run. So is a file that the user
    /// may not write, but the store holds what it read. Without a path the store lives in memory only.
    explicit LocalStore(std::optional<std::filesystem::path> file);
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;
    /// Gives up a save that still runs.
    ~LocalStore();

    /// Undefined for a key that was never stored.
    Value get(Name key) const;
    /// In the order in which they were first stored or read.
    std::vector<Name> keys() const;
    /// Stores the value as JSON can hold it. A cyclic value is reported and left out.
    void set(Name key, const Value& value);
    /// What the key holds as JSON text: as the file has it for a key that was read from the file and not
    /// stored with a new value since, as it is written otherwise (on one line).
    std::string text(Name key) const;

    /// None for a store that lives in memory only.
    const std::optional<std::filesystem::path>& file() const { return _file; }
    /// True only the first time it is asked since the key was last stored, or since the file was read: a
    /// reader that refuses what a key holds says so once, however often it reads it.
    bool isFirstRefusal(Name key) { return _refusedKeys.insert(key).second; }

    /// Writes the keys that were stored with a new value since the last save over what the file holds by
    /// then, so that what a hand edit or another program wrote meanwhile stays, and the store then holds the
    /// same. A file that does not parse by then is moved aside, named, and replaced by the store as it is.
    /// Takes turns with the saves of other copies of the program, as `FileReplacement` does, and removes the
    /// drafts of those cut short.
    ///
    /// The file work runs on a thread of its own, and this returns at once: the game plays on while the save
    /// waits for the folder or writes. What the file holds is merged, and what goes wrong is reported, on
    /// this thread, by `deliver`. One save runs at a time; one asked for meanwhile follows it, with all
    /// that was stored by then. A failure leaves the old file and is reported once while its cause stays the
    /// same; what it was to write stays to be saved, by the next save with what was stored since, and by the
    /// end of the program. Nothing is saved to a file that could not be read at the start.
    void save();
    /// From `save` until the save has ended.
    bool isSaving() const { return _writer.joinable(); }
    /// Takes what the save's thread has done since it was last called: between frames.
    void deliver();
    /// Delivers until no save runs, for as long as `patience` at most. False when one still runs then.
    bool finish(std::chrono::milliseconds patience);
    /// At the end of the program: finishes the save, as `finish` does, within the bounds that `end` sets,
    /// and then saves once more what a save that failed left, within the same bounds. Past them the save is
    /// given up, and named in one line: as lost when it is sure not to land, and as one that may be lost when
    /// the disk is still putting it in place. A thread that the disk holds is left to end by itself, or with
    /// the program. What the file then lacks of what was stored is named in one line with the failure that
    /// lost it.
    void finishOrName(const EndOfSaves& end);
    /// Saves what was stored, and waits for the save, and for one that runs already, however long they
    /// take. False when what was stored is not in the file then, and always for a file that could not be
    /// read at the start.
    bool flush();

private:
    struct Exchange;
    struct FileUnderLock;
    struct FileChanges;

    /// Reads the file at the start, at each try; what it holds is the store, and its texts are the keys'.
    void readStored();
    void start();
    /// Answers the save's thread, which has read what the file holds under the folder's lock.
    void answer(const FileUnderLock& seen);
    void conclude(bool saved, const std::string& failure);
    /// A save did not land: said at once, but at the end, whose line names what it loses.
    void fail(std::string failure);
    /// At the end, once no save runs: names what the file lacks, with the failure that lost it.
    void nameLoss();
    /// Stops the running save past the end's bounds, and names what it loses.
    void abandon();
    /// Of the keys stored with a new value since the last save, those whose value the file, as given,
    /// lacks: in the order in which they were stored.
    std::vector<std::string> lostKeys(const Bytes* file) const;
    void reportOnce(const std::string& failure);
    /// Reads what another program wrote under the key into the store, if that has not been done.
    void settle(const std::string& key) const;
    /// Reads as many of those keys, at most.
    void settleSome(std::size_t count) const;

    std::optional<std::filesystem::path> _file;
    /// The file as messages name it: the file that a link leads to, and the link, as the last save found
    /// them.
    std::string _named;
    Ref<DynamicObject> _data = makeRef<DynamicObject>();
    /// Of the keys that the program did not change, so that a save gives them back as the file had them:
    /// a double holds no 76561198000000001.
    mutable JsonMemberTexts _texts;
    std::unordered_set<Name> _refusedKeys;
    /// Those stored with a new value since the running save began, in the order in which they were.
    std::unordered_set<Name> _changedKeys;
    std::vector<Name> _changeOrder;
    /// Those that the running save writes, in the same order.
    std::unordered_set<Name> _savingKeys;
    std::vector<Name> _savingOrder;
    bool _unread = false;
    /// The failure that was reported last, so that the same one is not reported at every save.
    std::string _lastReported;
    /// Why the last save did not land; empty once one has.
    std::string _failure;
    /// What the file held when the store was last the same: as it was read, or as it was last written. The
    /// store holds what it holds, with the keys changed since in place of the file's.
    std::shared_ptr<const Bytes> _known;
    /// What another program wrote that is not yet read into the store.
    std::unique_ptr<FileChanges> _unsettled;

    /// How often the running save has asked what to write.
    int _attempts = 0;
    /// Why what the file held last did not parse.
    std::string _brokenBy;
    bool _savesAgain = false;
    /// From the start of the end of the program on, when its own line says that a save waits.
    bool _ending = false;
    /// Shared with the save's thread, which may outlive the store at the end of the program.
    std::shared_ptr<Exchange> _exchange;
    std::jthread _writer;
};

} // namespace dve
