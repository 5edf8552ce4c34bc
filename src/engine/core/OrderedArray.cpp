/*
 * Lets callers invoke functions stored in an ordered dictionary, and insert into one used as a
 * list.
 */
#include "engine/core/OrderedArray.h"

namespace dve {

void OrderedArray::describe(ClassBuilder<OrderedArray>& type)
{
    type.named("com.dorvik.engine.core.OrderedArray")
        .dynamic()
        .editorData("editAs", "Dictionary")
        .property("length", &OrderedArray::length);
}

Value OrderedArray::callMember(Name key, Arguments arguments)
{
    const Value stored = getMember(key);
    auto* function = stored.as<Function>();
    return function ? function->call(nullptr, arguments) : nullptr;
}

void OrderedArrayUtils::describe(ClassBuilder<OrderedArrayUtils>& type)
{
    type.named("com.dorvik.engine.util.OrderedArrayUtils");
}

void OrderedArrayUtils::insertItemInArray(OrderedArray& list, const Value& item, std::uint32_t index)
{
    // Runs from the end down so that no entry is overwritten before it has moved. Inserting at 1
    // into three entries copies 2 to 3, then 1 to 2. An index equal to the length appends.
    for (std::uint32_t position = list.length(); position > index; --position)
        list.setMember(std::to_string(position), list.getMember(std::to_string(position - 1)));
    list.setMember(std::to_string(index), item);
}

} // namespace dve
