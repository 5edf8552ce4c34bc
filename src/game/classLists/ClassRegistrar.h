#pragma once

#include "foundation/Runtime.h"

#include <string>

namespace quillmoor {

/// Where an editor offers a type.
enum class ClassRegistrarTypes { ACTIONS, COMPONENTS, STATES, STATE_TRANSITIONS, SCREENS, EVENTS, GENERIC };

/// Records the types that plug-ins offer to an editor.
class ClassRegistrar {
public:
    struct Registration {
        const dve::Class* type;
        std::string pluginId;
        ClassRegistrarTypes kind;
        /// What the editor shows; empty for the type's own name.
        std::string label;
    };

    static ClassRegistrar& instance() { return dve::Runtime::get<ClassRegistrar>(); }

    void registerClass(const dve::Class& type, std::string pluginId, ClassRegistrarTypes kind,
                       std::string label = {})
    {
        _registrations.push_back({&type, std::move(pluginId), kind, std::move(label)});
    }

    const std::vector<Registration>& registrations() const { return _registrations; }

private:
    std::vector<Registration> _registrations;
};

} // namespace quillmoor
