#pragma once

#include "foundation/markup/Json.h"
#include "foundation/values/DynamicObject.h"

#include <filesystem>
#include <optional>
#include <unordered_set>

namespace dve {

class FileReplacement;

/// A named map from text keys to plain values, kept as one JSON file. Values are copied in and out.
class LocalStore {
public:
    /// Reads the file, if there is one. A file that was read and does not parse is reported and moved aside,
    /// and the store starts empty. A file that cannot be read is reported and left as it is: the store starts
    /// empty and writes nothing over it in this run. So is a file that the user may not write, but the store
    /// holds what it read. Without a path the store lives in memory only.
    explicit LocalStore(std::optional<std::filesystem::path> file);

    /// Undefined for a key that was never stored.
    Value get(Name key) const;
    /// In the order in which they were first stored.
    std::vector<Name> keys() const { return _data->memberNames(); }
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

    /// Writes the keys that were stored with a new value since the last write over what the file holds by
    /// now, so that what a hand edit or another program wrote meanwhile stays, and the store then holds the
    /// same. A file that cannot be read by then is replaced by the store as it is. Takes turns with the saves
    /// of other copies of the program, as `FileReplacement` does, and removes the drafts of those cut short.
    /// False after a failure, which leaves the old file and is reported once while its cause stays the same;
    /// the next call tries again. Always false for a file that could not be read at the start.
    bool flush();

private:
    /// What the file holds now, and the text of each key there; null when there is none.
    Ref<DynamicObject> readStored(JsonMemberTexts& texts) const;
    void write();
    /// False when the file changed while it was written, or could not be read before the last try: then it
    /// is to be read again.
    bool writeOver(FileReplacement& replacement, bool lastTry);
    void moveAside(std::string_view cause) const;

    std::optional<std::filesystem::path> _file;
    Ref<DynamicObject> _data = makeRef<DynamicObject>();
    /// Of the keys that the program did not change, so that a save gives them back as the file had them:
    /// a double holds no 76561198000000001.
    JsonMemberTexts _texts;
    std::unordered_set<Name> _refusedKeys;
    std::unordered_set<Name> _changedKeys;
    bool _unread = false;
    std::string _failure;
};

} // namespace dve
