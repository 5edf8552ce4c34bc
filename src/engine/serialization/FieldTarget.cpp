#include "engine/serialization/FieldTarget.h"

#include "engine/debug/Logger.h"
#include "engine/serialization/Serializer.h"
#include "engine/serialization/TypeUtility.h"

namespace dve {

Value FieldTarget::load() const
{
    Value value;
    const Member* member = declaration();
    if (const auto object = owner.lock(); object && (!member || member->isReadable()))
        object->tryGetMember(name, value);
    return value;
}

void FieldTarget::store(const Value& value) const
{
    const Ref<Object> object = owner.lock();
    try {
        if (object)
            object->setMember(name, value);
    } catch (const Error& error) {
        Logger::error(object.get(), "deserialize", "The field {} could not be set to '{}' due to: {} {}",
                      name, value, error.what(), Serializer::reportXMLPath(element));
    }
}

const Member* FieldTarget::declaration() const
{
    const Object* object = owner.get();
    return object ? TypeUtility::findField(*object, name) : nullptr;
}

} // namespace dve
