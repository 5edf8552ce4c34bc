/*
 * Reads and writes one named member of an object held weakly, so that a target can outlive its
 * owner: loading then gives undefined and storing does nothing.
 */
#include "engine/serialization/FieldTarget.h"

#include "engine/serialization/Serializer.h"
#include "engine/serialization/TypeUtility.h"

namespace dve {

Value FieldTarget::load() const
{
    Value value;
    const Member* member = declaration();
    // A declared member that cannot be read is skipped; one without a declaration is still tried.
    if (const auto object = owner.lock(); object && (!member || member->isReadable()))
        object->tryGetMember(name, value);
    return value;
}

void FieldTarget::store(const Value& value) const
{
    // Locked outside the try block, so that the handler can still name the object.
    const Ref<Object> object = owner.lock();
    try {
        if (object)
            object->setMember(name, value);
    } catch (const Error& error) {
        Serializer::instance().reportFieldFault(
            object.get(), element,
            fmt::format("the field {} is left out: it cannot be set to '{}': {}", name, value, error.what()));
    }
}

const Member* FieldTarget::declaration() const
{
    const Object* object = owner.get();
    return object ? TypeUtility::findField(*object, name) : nullptr;
}

} // namespace dve
