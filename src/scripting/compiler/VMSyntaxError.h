#pragma once

#include "foundation/Error.h"

#include <string_view>

namespace dve {

/// The text of a script is not in the language.
class VMSyntaxError : public Error {
public:
    static constexpr std::string_view name = "VMSyntaxError";

    using Error::Error;
};

} // namespace dve
