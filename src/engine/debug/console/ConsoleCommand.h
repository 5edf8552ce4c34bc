#pragma once

#include "foundation/reflection/Reflection.h"

namespace dve {

/// One command of the console.
struct ConsoleCommand final : Object {
    ConsoleCommand(std::string name, Ref<Function> callback, std::string docs)
        : name(std::move(name)), callback(std::move(callback)), docs(std::move(docs))
    {
    }

    /// As registered; a line may spell it in any case.
    const std::string name;
    const Ref<Function> callback;
    /// The line that "help" shows.
    const std::string docs;
};

} // namespace dve
