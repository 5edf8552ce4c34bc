/*
 * Looks up the name and returns the DVGroup it finds, or else makes and initializes one in the
 * root group.
 */
#include "engine/core/objects/SpawnGroup.h"

#include "engine/DVE.h"

namespace dve {

Ref<DVGroup> findOrCreateGroup(Name name)
{
    if (auto* existing = dynamic_cast<DVGroup*>(DVE::lookup(name)))
        return existing;
    const auto group = makeRef<DVGroup>();
    group->setOwningGroup(DVE::rootGroup());
    group->initialize(name);
    return group;
}

} // namespace dve
