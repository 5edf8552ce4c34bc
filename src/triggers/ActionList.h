#pragma once

#include "triggers/actions/IAction.h"

// Walks over lists of actions. They go by position and hold each action for its call, because an action may
// change its own list, or empty it by destroying its entity. Entries that are no action are skipped.

namespace dve {

using ActionList = std::vector<Ref<IAction>>;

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
        if (auto* action = item.as<IAction>())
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
