/*
 * Defines the body types as single shared objects and names them in two places: `describe` offers
 * them as static properties, and `typeMap` finds them by name. A further type needs an entry in
 * both.
 */
#include "physics/BodyTypeEnum.h"

namespace dve {

const BodyTypeEnum BodyTypeEnum::DYNAMIC;
const BodyTypeEnum BodyTypeEnum::KINEMATIC;
const BodyTypeEnum BodyTypeEnum::STATIC;

void BodyTypeEnum::describe(ClassBuilder<BodyTypeEnum>& type)
{
    type.named("com.dorvik.vesk.BodyTypeEnum")
        .extends<Enumerable>()
        .staticProperty("DYNAMIC", [] { return &DYNAMIC; })
        .staticProperty("KINEMATIC", [] { return &KINEMATIC; })
        .staticProperty("STATIC", [] { return &STATIC; });
}

const Enumerable::TypeMap& BodyTypeEnum::typeMap() const
{
    // Built at the first call and then kept, so the returned reference stays valid.
    static const TypeMap members{{"DYNAMIC", &DYNAMIC}, {"KINEMATIC", &KINEMATIC}, {"STATIC", &STATIC}};
    return members;
}

} // namespace dve
