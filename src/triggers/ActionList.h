#pragma once

#include "triggers/actions/BaseAction.h"

// Walks over lists of actions. They go by position and hold each action for its call, because an action may
// change its own list, or empty it by destroying its entity. Entries that are no action are skipped.

namespace dve {

using ActionList = std::vector<Ref<IAction>>;

/// The action that an item of a list holds, or null. Nearly every action is a `BaseAction`, as its class
/// description says in a step or two; a cast to the interface would search the whole class tree, and a
/// logic map looks up each action of its state so in every tick.
inline IAction* actionIn(const Value& item)
{
    if (Object* object = item.object(); object && object->objectClass().isA(classOf<BaseAction>()))
        return static_cast<BaseAction*>(object);
    return item.as<IAction>();
}

template <class Step>
void forEachAction(const ActionList& list, Step step)
{
    for (std::size_t index = 0; index < list.size(); ++index)
        if (const Ref<IAction> action = list[index])
            step(*action);
}

template <class Step>
void forEachAction(const Ref<Array> list, Step step)
{
    for (std::size_t index = 0; list && index < list->items.size(); ++index) {
        const Value item = list->items[index];
        if (IAction* action = actionIn(item))
            step(*action);
    }
}

template <class List>
void setOwnerOfActions(const List& list, ITriggerComponent* owner)
{
    forEachAction(list, [owner](IAction& action) { action.setOwner(owner); });
}

template <class List>
void stopActions(const List& list)
{
    forEachAction(list, [](IAction& action) { action.stop(); });
}

} // namespace dve
