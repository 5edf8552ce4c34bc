#pragma once

#include "foundation/Error.h"

#include <string>
#include <string_view>

namespace dve {

/// The text of a script is not in the language.
class VMSyntaxError : public Error {
public:
    static constexpr std::string_view name = "VMSyntaxError";

    explicit VMSyntaxError(const std::string& message) : VMSyntaxError(message, message) {}
    /// The message is the whole report; the reason says only what is wrong, so that whoever knows the text as
    /// its author wrote it can say where.
    VMSyntaxError(const std::string& message, std::string reason) : Error(message), _reason(std::move(reason))
    {
    }

    const std::string& reason() const { return _reason; }

private:
    std::string _reason;
};

} // namespace dve
