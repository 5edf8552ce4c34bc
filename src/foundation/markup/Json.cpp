#include "foundation/markup/Json.h"

#include "foundation/reflection/Reflection.h"

#include <nlohmann/json.hpp>

namespace dve {

namespace {

using Json = nlohmann::ordered_json;

constexpr int maxDepth = 256;

Value read(const Json& json)
{
    if (json.is_object()) {
        const auto object = makeRef<DynamicObject>();
        for (const auto& [key, member] : json.items())
            object->members().set(key, read(member));
        return object;
    }
    if (json.is_array()) {
        const auto list = makeRef<Array>();
        for (const Json& item : json)
            list->items.push_back(read(item));
        return list;
    }
    if (json.is_string())
        return json.get<std::string>();
    if (json.is_number())
        return json.get<double>();
    return json.is_boolean() ? Value(json.get<bool>()) : Value(nullptr);
}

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
        Json json = Json::object();
        for (const Name name : object->memberNames())
            json[name.str()] = write(object->getMember(name), depth + 1);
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
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > maxDepth)
            throw FormatError("Malformed JSON: values are nested too deeply.");
        return true;
    };
    try {
        return read(Json::parse(text, limitDepth));
    } catch (const Json::exception& error) {
        throw FormatError(fmt::format("Malformed JSON: {}", error.what()));
    }
}

std::string toJson(const Value& value)
{
    return write(value, 0).dump(2, ' ', false, Json::error_handler_t::replace);
}

} // namespace dve
