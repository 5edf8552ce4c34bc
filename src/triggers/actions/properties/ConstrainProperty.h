#pragma once

#include "triggers/actions/properties/PropertySetter.h"

namespace dve {

/// A property setter that writes in every tick while its list runs.
class ConstrainProperty final : public PropertySetter {
    DVE_CLASS(ConstrainProperty)

public:
    ConstrainProperty() : PropertySetter(ActionType::PERSISTANT) {}
};

} // namespace dve
