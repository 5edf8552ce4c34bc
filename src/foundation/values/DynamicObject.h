#pragma once

#include "foundation/reflection/ClassBuilder.h"
#include "foundation/values/MemberTable.h"

#include <initializer_list>

namespace dve {

/// A plain object, whose members are added and deleted freely. Data knows it as "Object".
class DynamicObject : public Object {
public:
    DynamicObject() { setPlainMembers(&_members); }

    /// `DynamicObject::of({{"x", 1}, {"label", "start"}})`
    static Ref<DynamicObject> of(std::initializer_list<MemberTable::Entry> entries);

    MemberTable& members() { return _members; }
    const MemberTable& members() const { return _members; }

    bool tryGetMember(Name name, Value& result) override;
    MemberTable* dynamicMembers() final { return &_members; }

private:
    MemberTable _members;
};

template <>
inline const Class& classOf<DynamicObject>()
{
    return classOf<Object>();
}

/// A dynamic object that the serializer treats as a container of items by key.
class Dictionary : public DynamicObject {
    DVE_CLASS(Dictionary)
};

} // namespace dve
