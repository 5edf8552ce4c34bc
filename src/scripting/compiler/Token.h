#pragma once

#include "foundation/values/Value.h"

namespace dve {

/// One word, literal, operator or punctuator of a script.
struct Token {
    /// "identifier", "number", "string", "bool", "null" or "undefined"; for a keyword the word in lower case;
    /// for anything else its characters.
    std::string_view type;
    /// A literal's value or an identifier's word; otherwise null.
    Value value = nullptr;
};

} // namespace dve
