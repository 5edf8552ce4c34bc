/*
 * Writes and removes members of the object that Game holds under CurrentActionData. The object is
 * looked up afresh on each call, so set and erase quietly do nothing once Game is no longer an
 * object.
 */
#include "triggers/actions/CurrentActionData.h"

#include "engine/DVE.h"
#include "foundation/reflection/Reflection.h"

namespace dve {

namespace {

/// Null once `Game` has been taken apart.
Ref<Object> findData()
{
    static const Name gameName("Game"), dataName("CurrentActionData");
    const Value game = DVE::GLOBAL_DYNAMIC_OBJECT().getMember(gameName);
    return game.isObject() ? game.object()->getMember(dataName).object() : nullptr;
}

} // namespace

void CurrentActionData::set(Name key, const Value& value)
{
    if (const Ref<Object> data = findData())
        data->setMember(key, value);
}

void CurrentActionData::erase(Name key)
{
    if (const Ref<Object> data = findData())
        data->deleteMember(key);
}

} // namespace dve
