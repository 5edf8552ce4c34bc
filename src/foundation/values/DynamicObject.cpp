#include "foundation/values/DynamicObject.h"

#include "foundation/reflection/Reflection.h"

namespace dve {

Ref<DynamicObject> DynamicObject::of(std::initializer_list<MemberTable::Entry> entries)
{
    auto object = makeRef<DynamicObject>();
    for (const auto& [name, value] : entries)
        object->_members.set(name, value);
    return object;
}

bool DynamicObject::tryGetMember(Name name, Value& result)
{
    // Most of these objects declare nothing, so the table is asked first.
    return _members.tryGet(name, result) || Object::tryGetMember(name, result);
}

void Dictionary::describe(ClassBuilder<Dictionary>& type)
{
    type.named("Dictionary").dynamic();
}

} // namespace dve
