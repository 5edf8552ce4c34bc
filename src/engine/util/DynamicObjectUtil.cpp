/*
 * Copies and deletes members by name through reflection. The clear and copy of dynamic members
 * follow the names that the source reports at run time, while copyData follows the declared
 * members of a class.
 */
#include "engine/util/DynamicObjectUtil.h"

namespace dve {

void DynamicObjectUtil::describe(ClassBuilder<DynamicObjectUtil>& type)
{
    type.named("com.dorvik.engine.util.DynamicObjectUtil");
}

void DynamicObjectUtil::clearFromDynamicObject(const Object& source, Object& target)
{
    // clearDynamicObject passes one object as both source and target, so the names walked here
    // must not be disturbed by deleteMember.
    for (const Name key : source.memberNames())
        target.deleteMember(key);
}

void DynamicObjectUtil::copyDynamicObject(Object& source, Object& target)
{
    for (const Name key : source.memberNames())
        target.setMember(key, source.getMember(key));
}

void DynamicObjectUtil::copyData(Object* source, Object* target, const Class* description)
{
    if (!source || !target)
        return;
    // A member that a non-dynamic target lacks is passed over, and so does not end the copy.
    const auto copyAll = [&](Member::Kind kind) {
        for (const Member& member : (description ? *description : source->objectClass()).members())
            if (member.kind == kind && member.isReadable() && member.isWritable() &&
                (isDynamic(*target) || target->hasMember(member.name)))
                target->setMember(member.name, source->getMember(member.name));
    };
    try {
        copyAll(Member::Kind::Field);
        copyAll(Member::Kind::Property);
    } catch (const Error&) {
        // What was copied stays copied.
    }
}

} // namespace dve
