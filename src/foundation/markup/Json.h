#pragma once

#include "foundation/values/Value.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace dve {

/// Value texts of the members of one object, by member name, as a file holds them.
using JsonMemberTexts = std::unordered_map<Name, std::string>;

/// JSON text as plain objects, arrays and primitives, members in document order. Text that is malformed or
/// absurdly deep is a `FormatError`.
Value parseJson(std::string_view text);

/// The same, and for text that holds an object, also the text of each of its members' values as it stands
/// there, without the white space around it: for a reader that writes back what it did not change, such as a
/// number that a double does not hold. Of members with the same name, the last, whose value the object holds.
/// For any other text, none.
Value parseJson(std::string_view text, JsonMemberTexts& memberTexts);

/// The members of an object as texts: each name as it reads, and its value's text as the JSON text has it.
using JsonMembers = std::vector<std::pair<std::string, std::string>>;

/// For text that holds an object, its members as texts, in document order; of members with the same name,
/// the place of the first and the text of the last, as `parseJson` reads them. None for text that holds
/// anything else. Text that `parseJson` refuses is a `FormatError` with the same message. It makes no `Name`
/// and no `Value`, so that a thread of its own may read a large file.
std::optional<JsonMembers> parseJsonMembers(std::string_view text);

enum class JsonLayout { Indented, OneLine };

/// Arrays become lists, and other objects their dynamic members; undefined and numbers that are not finite
/// become null. A number is written as a browser's JSON.stringify writes it: the shortest text that reads
/// back, whole numbers below 1e21 as digits ("3000000000"). A cycle is a `FormatError`.
std::string toJson(const Value& value, JsonLayout layout = JsonLayout::Indented);

/// The same, with the members of the top-level object that `memberTexts` names written as those texts.
std::string toJson(const Value& value, const JsonMemberTexts& memberTexts,
                   JsonLayout layout = JsonLayout::Indented);

/// An object of the members, each with its given text, laid out as `toJson` lays out an object.
std::string toJsonObject(const JsonMembers& members);

/// The text of the value as `toJson` writes it as a member of the top-level object.
std::string toJsonMember(const Value& value);

} // namespace dve
