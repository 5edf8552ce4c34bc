// Gives a store any bytes as its file, when it is opened and again as a hand edit before it saves. Any file
// must open, and the save must leave a JSON object that holds the key that was stored, as it was stored and
// in the program's own form, and every other key of the object that the file held by then with the text that
// the file gave it, byte for byte: every other outcome, a crash, an exception or a key that is lost or
// changed, is a finding.

#include "Finding.h"
#include "foundation/Runtime.h"
#include "foundation/markup/Json.h"
#include "foundation/values/Array.h"
#include "platform/io/Files.h"
#include "platform/io/LocalStore.h"
#include "platform/stage/Diagnostics.h"

#include <cstdlib>
#include <fmt/format.h>
#include <fstream>

namespace {

using namespace dve;
using namespace dve::fuzz;

namespace fs = std::filesystem;

void write(const fs::path& file, const std::uint8_t* data, std::size_t size)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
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
    const Value stored = ++round;

    try {
        write(file, data, size);
        LocalStore store(file);
        for (const Name name : store.keys())
            store.get(name);
        write(file, data, size);
        store.set(key, stored);
        if (!store.flush())
            finding("The store could not be saved.");

        JsonMemberTexts savedTexts;
        const Ref<DynamicObject> saved = storeIn(readFile(file), savedTexts);
        if (!saved)
            finding("The saved store holds no JSON object.");
        if (!(saved->getMember(key) == stored) || savedTexts[key] != std::to_string(round))
            finding("The saved store lost the key that was stored.");
        JsonMemberTexts editedTexts;
        if (const Ref<DynamicObject> edited = storeIn(ByteSpan(data, size), editedTexts))
            for (const Name name : edited->memberNames())
                if (name != key && (!saved->hasMember(name) || savedTexts[name] != editedTexts.at(name) ||
                                    toJson(Array::of({saved->getMember(name)})) !=
                                        toJson(Array::of({edited->getMember(name)}))))
                    finding(fmt::format("The saved store changed the key {} of the file.", name));
    } catch (const std::exception& error) {
        finding(fmt::format("The store raised an exception: {}", error.what()));
    }
    fs::remove_all(folder);
    fs::create_directory(folder);
    return 0;
}
