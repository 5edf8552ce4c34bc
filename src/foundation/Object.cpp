/*
 * Looks members up by name and ends the lives of objects. A declared member comes before one in
 * the dynamic table, for reading and writing alike, and shields its name from deletion. When the
 * last reference goes, `dispose` marks the object as dying, cuts its weak link and only then
 * deletes it, so destructors already find earlier weak pointers to it null.
 */
#include "foundation/Object.h"

#include "foundation/reflection/Reflection.h"
#include "foundation/values/DynamicObject.h"

namespace dve {

namespace {

// Keeps a dying object's count away from zero while its destructor passes `this` around.
constexpr std::uint32_t dyingReferences = 1U << 30;
constexpr int deepestNestedDeletion = 200;

const MemberTable* dynamicMembersOf(const Object& object)
{
    return const_cast<Object&>(object).dynamicMembers();
}

} // namespace

void WeakLink::dispose()
{
    delete this;
}

Object::~Object()
{
    // `dispose` has cut the earlier link; this drops one made since, while derived destructors
    // ran, or one left by a constructor that threw.
    cutWeakLink();
}

void Object::describe(ClassBuilder<Object>& type)
{
    type.named("Object").dynamic().constructor([] { return Value(makeRef<DynamicObject>()); });
}

const Class& Object::objectClass() const
{
    return classOf<Object>();
}

std::string Object::toString() const
{
    return fmt::format("[object {}]", objectClass().shortName());
}

bool Object::hasMember(Name name) const
{
    const MemberTable* table = dynamicMembersOf(*this);
    return objectClass().findMember(name) || (table && table->find(name));
}

bool Object::tryGetMember(Name name, Value& result)
{
    if (const Member* member = objectClass().findMember(name)) {
        result = member->get(*this);
        return true;
    }
    const MemberTable* table = dynamicMembers();
    return table && table->tryGet(name, result);
}

Value Object::getMember(Name name)
{
    Value result;
    if (!tryGetMember(name, result) && !dynamicMembers())
        throw ReferenceError(fmt::format("Property {} not found on {}.", name, objectClass().dottedName()));
    return result;
}

void Object::setMember(Name name, const Value& value)
{
    if (const Member* member = objectClass().findMember(name))
        member->set(*this, value);
    else if (MemberTable* table = dynamicMembers())
        table->set(name, value);
    else
        throw ReferenceError(
            fmt::format("Cannot create property {} on {}.", name, objectClass().dottedName()));
}

bool Object::deleteMember(Name name)
{
    MemberTable* table = dynamicMembers();
    if (!table || objectClass().findMember(name))
        return false;
    table->erase(name);
    return true;
}

std::vector<Name> Object::memberNames() const
{
    const MemberTable* table = dynamicMembersOf(*this);
    return table ? table->names() : std::vector<Name>();
}

WeakLink* Object::acquireWeakLink() const
{
    // The object itself is one holder, so the first weak pointer makes two. A dying object's count
    // lies near 2^30; testing against half of that allows for references dropped in destructors,
    // and such a link is null from the start.
    if (!_weakLink)
        _weakLink = new WeakLink{_references >= dyingReferences / 2 ? nullptr : const_cast<Object*>(this), 1};
    ++_weakLink->holders;
    return _weakLink;
}

void Object::cutWeakLink() const
{
    if (!_weakLink)
        return;
    _weakLink->object = nullptr;
    std::exchange(_weakLink, nullptr)->release();
}

void Object::dispose() const
{
    // A script can build a chain of any length; freeing it by recursion alone would overflow the stack.
    static int depth = 0;
    static auto& postponed = *new std::vector<const Object*>;

    _references = dyingReferences;
    cutWeakLink();
    // In a chain of 500 objects, each holding the next, number 201 arrives at depth 200 and is
    // queued. Back at depth 1, the loop deletes it, which nests down to number 400 and queues 401.
    if (depth == deepestNestedDeletion) {
        postponed.push_back(this);
        return;
    }
    ++depth;
    delete this;
    while (depth == 1 && !postponed.empty()) {
        const Object* next = postponed.back();
        postponed.pop_back();
        delete next;
    }
    --depth;
}

} // namespace dve
