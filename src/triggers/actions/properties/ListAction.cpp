/*
 * Edits a list component in one of four ways, chosen by a name. Each run resolves the list again,
 * so the reference may lead to another list from one run to the next. The index and the evaluated
 * entry are then passed on to the list's own methods.
 */
#include "triggers/actions/properties/ListAction.h"

#include "engine/components/lists/ListDataComponent.h"
#include "engine/debug/Logger.h"

namespace dve {

void ListAction::describe(ClassBuilder<ListAction>& type)
{
    // The choices offered for `actionType` are built from the same constants that `execute`
    // compares with, so the two cannot drift apart in spelling. The constants are also exposed as
    // static properties.
    type.named("com.dorvik.triggers.actions.ListAction")
        .extends<BaseAction>()
        .field("actionType", &ListAction::actionType)
        .oneOf({ACTIONTYPE_INSERT.str(), ACTIONTYPE_REPLACE.str(), ACTIONTYPE_REMOVE.str(),
                ACTIONTYPE_CLEAR.str()})
        .field("listDataReference", &ListAction::listDataReference)
        .field("itemIndex", &ListAction::itemIndex)
        .field("dataReference", &ListAction::dataReference)
        .staticProperty("ACTIONTYPE_INSERT", [] { return ACTIONTYPE_INSERT; })
        .staticProperty("ACTIONTYPE_REPLACE", [] { return ACTIONTYPE_REPLACE; })
        .staticProperty("ACTIONTYPE_REMOVE", [] { return ACTIONTYPE_REMOVE; })
        .staticProperty("ACTIONTYPE_CLEAR", [] { return ACTIONTYPE_CLEAR; });
}

Value ListAction::execute()
{
    const auto list = resolve<ListDataComponent>(listDataReference);
    // The branches exclude each other, so a run makes one edit at the most, and a name that
    // matches none changes nothing. `dataReference` is evaluated only to insert or replace;
    // removing uses just the index, and clearing uses neither.
    if (!list)
        Logger::error(this, "execute",
                      "The list data component you specified either can not be found or is not a "
                      "ListDataComponent. Exiting action...");
    else if (actionType == ACTIONTYPE_INSERT)
        list->addItemAt(getExpressionValue(dataReference), itemIndex);
    else if (actionType == ACTIONTYPE_REPLACE)
        list->replaceItemAt(getExpressionValue(dataReference), itemIndex);
    else if (actionType == ACTIONTYPE_REMOVE)
        list->removeItemAt(itemIndex);
    else if (actionType == ACTIONTYPE_CLEAR)
        list->clearAll();
    // The result is empty in every case, so a caller cannot tell from it whether the list was
    // found or changed.
    return {};
}

void ListAction::destroy()
{
    destroyAndDrop(dataReference);
    BaseAction::destroy();
}

} // namespace dve
