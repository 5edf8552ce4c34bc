#pragma once

#include "foundation/Runtime.h"
#include "foundation/values/Value.h"

#include <map>

namespace dve {

/// Calls functions of whatever hosts the program, by name. It is available while a host provides any.
class HostBridge {
public:
    static constexpr const char* closeWindow = "window.close";

    static HostBridge& instance() { return Runtime::get<HostBridge>(); }

    bool available() const { return !functions.empty(); }
    /// The host's answer; null when it gives none, or has no such function.
    Value call(const std::string& name) const;

    /// What the host provides.
    std::map<std::string, std::function<Value()>> functions;
};

} // namespace dve
