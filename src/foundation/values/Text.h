#pragma once

#include "foundation/Error.h"
#include "foundation/Ref.h"
#include "foundation/values/Name.h"

namespace dve {

/// A shared, immutable text, or none.
///
/// It enters a `Value` without allocating. Use it for a property that rules read in every tick, and where
/// "none" differs from the empty text; `std::string` serves everywhere else.
class Text {
public:
    /// A script can double a text at every step, so the size to which joining can grow one is bounded.
    static constexpr std::size_t maxJoinedSize = 1U << 24;

    /// A `RangeError` beyond `maxJoinedSize`.
    static void appendBounded(std::string& text, std::string_view more)
    {
        if (text.size() + more.size() > maxJoinedSize)
            throw RangeError("The text is too long.");
        text += more;
    }

    /// None.
    Text() = default;
    Text(std::nullptr_t) {}
    Text(std::string text) : _data(makeRef<TextData>(std::move(text))) {}
    Text(std::string_view text) : Text(std::string(text)) {}
    Text(const char* text) : Text(std::string(text)) {}
    Text(Name name) : _data(&name.data()) {}
    explicit Text(const TextData& data) : _data(&data) {}

    bool isNull() const { return !_data; }
    /// True for none and for the empty text.
    bool empty() const { return !_data || _data->characters.empty(); }
    /// The characters; none gives the empty text.
    const std::string& str() const { return _data ? _data->characters : Name().str(); }
    /// The characters as a name; none gives the empty name.
    Name toName() const { return _data ? Name(*_data) : Name(); }
    const TextData* data() const { return _data.get(); }

    bool operator==(const Text& other) const
    {
        return _data == other._data || (_data && other._data && str() == other.str());
    }
    bool operator==(const char* other) const { return _data && str() == other; }
    bool operator==(const std::string& other) const { return _data && str() == other; }

private:
    Ref<const TextData> _data;
};

} // namespace dve

/// None prints as "null".
template <>
struct fmt::formatter<dve::Text> : fmt::formatter<std::string_view> {
    auto format(const dve::Text& text, format_context& context) const
    {
        return formatter<std::string_view>::format(text.isNull() ? "null" : std::string_view(text.str()),
                                                   context);
    }
};
