/*
 * Keeps one permanent text object for each distinct text that becomes a name, so equal names share
 * a pointer and compare by it. Other texts remember their interned twin after the first lookup.
 */
#include "foundation/values/Name.h"

#include "foundation/SideThread.h"

#include <unordered_map>

namespace dve {

namespace {

const TextData* internedText(std::string_view text)
{
    SideThread::forbid("makes a name");
    // Never freed: static names in any file may be used until the process ends.
    static auto& table = *new std::unordered_map<std::string_view, const TextData*>;

    if (const auto found = table.find(text); found != table.end())
        return found->second;
    auto* data = new TextData(std::string(text));
    // An interned text is its own twin, so making a name of it skips the lookup.
    data->interned = data;
    data->id = static_cast<std::uint32_t>(table.size());
    // The key must view the stored characters, since the caller's may be gone later.
    table.emplace(data->characters, data);
    return data;
}

const TextData* emptyText()
{
    static const TextData* const data = internedText({});
    return data;
}

} // namespace

Name::Name() : _data(emptyText())
{
}

Name::Name(std::string_view text) : _data(internedText(text))
{
}

const TextData* Name::intern(const TextData& text)
{
    return text.interned = internedText(text.characters);
}

} // namespace dve
