// Gives a store any bytes as its file when it is opened, and others as a hand edit of the file before it
// saves: the input up to its first NUL byte is the file at the opening, and the rest the edit (the file with
// a line feed after it, for an input without a NUL). Over some of the keys that it opened with, it stores the
// key's own value again, another key's, or one that JSON writes as it writes others (null, undefined, NaN,
// the infinities, 0 and -0), and a number under a key of its own. Any file and edit must open and save, and
// the save must leave a JSON object that holds what the edit holds, or the store as it opened when the edit
// holds no JSON object, with each key that was stored with a new value over it: each such key reads as it was
// stored, in the program's own form, and every other key has the text that the edit, or the file, gave it,
// byte for byte. The store must then hold the same keys, each read as the saved file gives it and with its
// text there, but those stored with a new value, which read as they were stored. Every other outcome, a
// crash, an exception or a key that is lost, added or changed, in the file or in the store, is a finding.

#include "Finding.h"
#include "foundation/Runtime.h"
#include "foundation/markup/Json.h"
#include "foundation/values/Array.h"
#include "foundation/values/Numbers.h"
#include "platform/io/Files.h"
#include "platform/io/LocalStore.h"
#include "platform/stage/Diagnostics.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <random>
#include <unordered_map>

namespace {

using namespace dve;
using namespace dve::fuzz;

namespace fs = std::filesystem;

void write(const fs::path& file, ByteSpan bytes)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

/// What the bytes hold as a store, and the text of each key there, or null for bytes that hold none.
Ref<DynamicObject> storeIn(ByteSpan bytes, JsonMemberTexts& texts)
{
    try {
        const Value content = parseJson(asText(bytes), texts);
        return content.isObject() && !content.as<Array>() ? content.as<DynamicObject>() : nullptr;
    } catch (const FormatError&) {
        return nullptr;
    }
}

/// The value as JSON holds it.
Value plain(const Value& value)
{
    return parseJson(toJson(Array::of({value}))).as<Array>()->at(0);
}

/// Tells apart what JSON writes alike: null and undefined, and each double, -0, NaN and the infinities too.
std::string exactly(const Value& value)
{
    if (const Array* list = value.as<Array>()) {
        std::string items;
        for (const Value& item : list->items)
            items += exactly(item) + ',';
        return '[' + items + ']';
    }
    if (Object* object = value.object()) {
        std::string members;
        for (const Name name : object->memberNames())
            members +=
                fmt::format("{}:{}={},", name.str().size(), name.str(), exactly(object->getMember(name)));
        return '{' + members + '}';
    }
    if (value.isNumber())
        return fmt::format("{:a}", value.number());
    if (value.isText())
        return '"' + value.text();
    return value.isUndefined() ? "undefined" : value.toString();
}

/// Whether what a key reads as is what the program stored, or what JSON makes of it.
bool readsAs(const Value& read, const Value& stored)
{
    const std::string form = exactly(read);
    return form == exactly(stored) || form == exactly(plain(stored));
}

/// The text that the store writes for the key on its own.
std::string ownForm(Name key, const Value& value)
{
    const Ref<DynamicObject> alone = makeRef<DynamicObject>();
    alone->setMember(key, plain(value));
    JsonMemberTexts texts;
    parseJson(toJson(alone), texts);
    return texts.at(key);
}

/// The file at the opening, and the edit.
std::pair<ByteSpan, Bytes> openedAndEdited(const std::uint8_t* data, std::size_t size)
{
    const ByteSpan input(data, size);
    const auto split = std::ranges::find(input, std::uint8_t{0});
    if (split == input.end()) {
        Bytes edit(input.begin(), input.end());
        edit.push_back('\n');
        return {input, std::move(edit)};
    }
    return {ByteSpan(input.begin(), split), Bytes(split + 1, input.end())};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Runtime runtime;
    // It outlives every static, so that it can be removed at the exit.
    static const fs::path& folder = *new fs::path([] {
        std::string pattern = fs::temp_directory_path() / "store-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data()))
            finding("Cannot make a folder for the store.");
        // What the store reports about a file is no finding.
        Diagnostics::instance().sink = [](const std::string&) {};
        std::atexit([] { fs::remove_all(folder); });
        return pattern;
    }());
    static int round = 0;
    const fs::path file = folder / "Store.json";
    const Name key("stored by the fuzzer");
    const auto [opening, edit] = openedAndEdited(data, size);

    try {
        write(file, opening);
        LocalStore store(file);
        const std::vector<Name> names = store.keys();
        for (const Name name : names)
            store.get(name);
        write(file, edit);

        // The same bytes choose the same stores, so that a finding repeats.
        std::minstd_rand choose(static_cast<unsigned>(
            std::hash<std::string_view>()(std::string_view(reinterpret_cast<const char*>(data), size))));
        const Value alike[] = {nullptr, Value(), NAN, infinity, -infinity, 0, -0.0};
        // Those stored with a value that does not read as what the store held: a key stored as it reads is
        // left as the edit has it.
        std::unordered_map<Name, Value> changed;
        const auto storeOver = [&](Name name, const Value& value) {
            if (!readsAs(store.get(name), value))
                changed[name] = value;
            store.set(name, value);
        };
        for (std::size_t index = 0; index < names.size(); ++index) {
            const std::size_t choice = choose() % 12;
            if (names[index] == key || choice >= 9)
                continue;
            storeOver(names[index], choice == 0   ? store.get(names[index])
                                    : choice == 1 ? store.get(names[(index + 1) % names.size()])
                                                  : alike[choice - 2]);
        }
        storeOver(key, ++round);
        if (!store.flush())
            finding("The store could not be saved.");

        JsonMemberTexts savedTexts;
        const Ref<DynamicObject> saved = storeIn(readFile(file), savedTexts);
        if (!saved)
            finding("The saved store holds no JSON object.");
        for (const auto& [name, value] : changed) {
            if (!saved->hasMember(name) || !readsAs(saved->getMember(name), value))
                finding(fmt::format("The saved store does not give back what was stored under {}.", name));
            if (savedTexts[name] != ownForm(name, value))
                finding(fmt::format("The saved store wrote {} as {}.", name, savedTexts[name]));
        }
        // What the save merges the stored keys into.
        JsonMemberTexts keptTexts;
        Ref<DynamicObject> kept = storeIn(edit, keptTexts);
        if (!kept)
            kept = storeIn(opening, keptTexts);
        if (kept)
            for (const Name name : kept->memberNames())
                if (!changed.contains(name) &&
                    (!saved->hasMember(name) || savedTexts[name] != keptTexts.at(name) ||
                     exactly(saved->getMember(name)) != exactly(kept->getMember(name))))
                    finding(fmt::format("The saved store changed the key {} of the file.", name));
        for (const Name name : saved->memberNames())
            if (!changed.contains(name) && !(kept && kept->hasMember(name)))
                finding(
                    fmt::format("The saved store holds the key {}, which neither the program nor the file "
                                "gave it.",
                                name));
        // The store then holds what it saved: the file's text for each key but those that it stored.
        const std::vector<Name> held = store.keys();
        for (const Name name : saved->memberNames())
            if (std::ranges::find(held, name) == held.end() ||
                (changed.contains(name) ? !readsAs(store.get(name), changed.at(name))
                                        : store.text(name) != savedTexts[name] ||
                                              exactly(store.get(name)) != exactly(saved->getMember(name))))
                finding(fmt::format("After the save the store does not hold {} as the file does.", name));
        for (const Name name : held)
            if (!saved->hasMember(name))
                finding(
                    fmt::format("After the save the store holds {}, which the saved file does not.", name));
    } catch (const std::exception& error) {
        finding(fmt::format("The store raised an exception: {}", error.what()));
    }
    fs::remove_all(folder);
    fs::create_directory(folder);
    return 0;
}
