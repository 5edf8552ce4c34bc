#pragma once

#include "vos/IConditionData.h"

namespace dve {

/// The base of conditions: it knows the owning entity.
class BaseConditionData : public Object, public IConditionData {
public:
    void destroy() override { setOwner(nullptr); }
    void setOwner(IEntity* owner) override { _owner = owner; }
    IEntity* owner() const final { return _owner.get(); }

protected:
    /// Adds the members of `IConditionData`, after the condition's own.
    template <class Condition>
    static void describeCondition(ClassBuilder<Condition>& type)
    {
        type.template implements<IConditionData>()
            .property("owner", &Condition::owner, &Condition::setOwner)
            .editorIgnore()
            .method("evaluate", &Condition::evaluate);
    }

private:
    Weak<IEntity> _owner;
};

} // namespace dve
