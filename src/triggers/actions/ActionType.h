#pragma once

#include "foundation/reflection/Reflection.h"

namespace dve {

/// How often an action runs while its list does. The two kinds are compared by identity.
class ActionType final : public Object {
    DVE_CLASS(ActionType)

public:
    /// In every tick.
    static const ActionType PERSISTANT;
    /// When the list starts running.
    static const ActionType ONETIME;

    std::string_view name() const { return _name; }

    bool isDue(bool firstRun) const { return firstRun || this == &PERSISTANT; }

private:
    constexpr explicit ActionType(std::string_view name) : _name(name) {}

    std::string_view _name;
};

} // namespace dve
