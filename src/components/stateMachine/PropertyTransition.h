#pragma once

#include "components/stateMachine/Transition.h"
#include "engine/util/Literal.h"

namespace dve {

/// A transition that is open while a property has a certain text form.
class PropertyTransition : public Transition {
    DVE_CLASS(PropertyTransition)

public:
    using Transition::Transition;

    const Text& value() const { return _value.text(); }
    void setValue(Text value) { _value = Literal(std::move(value)); }

    bool evaluate(IMachine* machine) override;
    /// Also a property that leads nowhere, or one known to hold numbers when no number's text form is the
    /// value, which the transition can never find equal to its value.
    void check(IEntity& entity, const StateTable& machine, const Text& machineName, Name from) const override;

    Ref<PropertyReference> property;

private:
    Literal _value;
    XmlNode _valuePlace;
};

} // namespace dve
