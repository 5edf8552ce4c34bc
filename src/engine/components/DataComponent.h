#pragma once

#include "engine/entity/EntityComponent.h"

namespace dve {

/// A component without fixed fields: it holds any named values. A path can change them but not add one.
class DataComponent : public EntityComponent {
    DVE_CLASS(DataComponent)

public:
    DataComponent() { setPlainMembers(&_members); }

    MemberTable& members() { return _members; }
    const MemberTable& members() const { return _members; }

    bool tryGetMember(Name name, Value& result) final
    {
        return _members.tryGet(name, result) || Object::tryGetMember(name, result);
    }
    MemberTable* dynamicMembers() final { return &_members; }

private:
    MemberTable _members;
};

} // namespace dve
