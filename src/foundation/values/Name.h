#pragma once

#include "foundation/Object.h"

#include <fmt/format.h>
#include <functional>
#include <string>
#include <string_view>

namespace dve {

/// The shared, immutable characters behind a `Name`, a `Text` or a text `Value`.
class TextData final : public Object {
public:
    explicit TextData(std::string characters) : characters(std::move(characters)) {}

    const std::string characters;
    /// The interned twin, once a name has been made of these characters.
    mutable const TextData* interned = nullptr;
    /// Numbers the interned texts from 0.
    std::uint32_t id = 0;
};

/// An interned text: the name of a member, component or event. Comparing two compares no characters.
///
/// Making one from characters is a table lookup, so code that runs in every tick keeps its names:
/// `static const Name x("x");`. Interned characters stay for the life of the process.
class Name {
public:
    /// The empty name.
    Name();
    Name(std::string_view text);
    Name(const char* text) : Name(std::string_view(text)) {}
    Name(const std::string& text) : Name(std::string_view(text)) {}
    /// Looks the characters up only the first time.
    explicit Name(const TextData& text) : _data(text.interned ? text.interned : intern(text)) {}

    const std::string& str() const { return _data->characters; }
    bool empty() const { return str().empty(); }
    std::uint32_t id() const { return _data->id; }
    const TextData& data() const { return *_data; }

    bool operator==(const Name& other) const = default;

private:
    static const TextData* intern(const TextData& text);

    const TextData* _data;
};

} // namespace dve

template <>
struct std::hash<dve::Name> {
    std::size_t operator()(dve::Name name) const noexcept { return name.id(); }
};

template <>
struct fmt::formatter<dve::Name> : fmt::formatter<std::string_view> {
    auto format(dve::Name name, format_context& context) const
    {
        return formatter<std::string_view>::format(name.str(), context);
    }
};
