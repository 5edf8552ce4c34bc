#pragma once

#include "foundation/reflection/Reflection.h"

namespace dve {

/// Clears and copies the members of objects. All of it is static.
class DynamicObjectUtil final : public Object {
    DVE_CLASS(DynamicObjectUtil)

public:
    DynamicObjectUtil() = delete;

    static bool isDynamic(const Object& object) { return object.objectClass().isDynamic(); }
    static void clearDynamicObject(Object& object) { clearFromDynamicObject(object, object); }
    /// Deletes from the target every dynamic member that the source has.
    static void clearFromDynamicObject(const Object& source, Object& target);
    /// Sets every dynamic member of the source on the target; a refusal throws.
    static void copyDynamicObject(Object& source, Object& target);
    /// Copies the fields, then the read-write properties, of `description` or else of the source's class, as
    /// far as the target takes them. The first refusal ends the copy silently.
    static void copyData(Object* source, Object* target, const Class* description = nullptr);
};

} // namespace dve
