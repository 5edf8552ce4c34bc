#include "foundation/markup/Json.h"

#include "foundation/reflection/Reflection.h"

#include <nlohmann/json.hpp>

namespace dve {

namespace {

using Json = nlohmann::ordered_json;

constexpr int maxDepth = 256;

/// Builds the value as the parser reads the text. It limits the depth itself: the parser's own callback for
/// that rescans each container as it closes, which makes a long list cost the square of its length.
class Reader {
public:
    Value result() const { return _result; }

    bool null() { return add(nullptr); }
    bool boolean(bool value) { return add(value); }
    bool number_integer(Json::number_integer_t value) { return add(static_cast<double>(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return add(static_cast<double>(value)); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return add(value); }
    bool string(Json::string_t& value) { return add(std::move(value)); }
    // Only the binary formats have these.
    bool binary(Json::binary_t&) { return false; }

    bool start_object(std::size_t) { return open(makeRef<DynamicObject>()); }
    bool key(Json::string_t& name)
    {
        _key = std::move(name);
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(makeRef<Array>()); }
    bool end_array() { return close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error)
    {
        throw FormatError(fmt::format("Malformed JSON: {}", error.what()));
    }

private:
    /// As deep as `write` allows, so that whatever was written reads back.
    bool add(Value value)
    {
        if (_open.size() > static_cast<std::size_t>(maxDepth))
            throw FormatError("Malformed JSON: values are nested too deeply.");
        if (_open.empty())
            _result = std::move(value);
        else if (Array* list = _open.back().as<Array>())
            list->items.push_back(std::move(value));
        else
            _open.back().as<DynamicObject>()->members().set(_key, std::move(value));
        return true;
    }

    bool open(Value container)
    {
        add(container);
        _open.push_back(std::move(container));
        return true;
    }

    bool close()
    {
        _open.pop_back();
        return true;
    }

    Value _result;
    std::vector<Value> _open;
    std::string _key;
};

Json write(const Value& value, int depth)
{
    if (depth > maxDepth)
        throw FormatError("The value is cyclic or nested too deeply for JSON.");
    if (const Array* list = value.as<Array>()) {
        Json json = Json::array();
        for (const Value& item : list->items)
            json.push_back(write(item, depth + 1));
        return json;
    }
    if (Object* object = value.object()) {
        // The names are distinct, so each member goes at the end: the map's own insertion looks through the
        // members for the name first, which makes a large object cost the square of its size.
        Json json = Json::object();
        auto& members = static_cast<Json::object_t::Container&>(json.get_ref<Json::object_t&>());
        const std::vector<Name> names = object->memberNames();
        members.reserve(names.size());
        for (const Name name : names)
            members.emplace_back(name.str(), write(object->getMember(name), depth + 1));
        return json;
    }
    if (value.isText())
        return value.text();
    if (value.isNumber())
        return isInt32(value.number()) ? Json(value.toInt32()) : Json(value.number());
    return value.isBoolean() ? Json(value.toBoolean()) : Json();
}

} // namespace

Value parseJson(std::string_view text)
{
    Reader reader;
    Json::sax_parse(text, &reader);
    return reader.result();
}

std::string toJson(const Value& value, JsonLayout layout)
{
    const int indent = layout == JsonLayout::Indented ? 2 : -1;
    return write(value, 0).dump(indent, ' ', false, Json::error_handler_t::replace);
}

} // namespace dve
