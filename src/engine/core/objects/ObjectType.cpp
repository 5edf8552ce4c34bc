/*
 * Holds a set of object types as a 32-bit mask and translates between bits and names through the
 * object type manager. Only the bits are stored, so names are looked up again on each read and
 * come out in bit order, not in the order they were added. The XML form is plain text for one name
 * and a list otherwise.
 */
#include "engine/core/objects/ObjectType.h"

#include "engine/DVE.h"
#include "engine/core/objects/ObjectTypeManager.h"
#include "foundation/Runtime.h"

namespace dve {

namespace {

struct Wildcard {
    Ref<ObjectType> type = makeRef<ObjectType>();
};

/// Takes names, or one list of them.
Value construct(Arguments arguments)
{
    const auto type = makeRef<ObjectType>();
    // A single array argument is unpacked; otherwise each argument is a name itself. Two names
    // passed separately or in one list give the same bits.
    const Array* list = arguments.size() == 1 ? arguments[0].as<Array>() : nullptr;
    for (const Value& name : list ? Arguments(list->items) : arguments)
        type->add(fromValue<std::string>(name));
    return type;
}

} // namespace

void ObjectType::describe(ClassBuilder<ObjectType>& type)
{
    type.named("com.dorvik.engine.core.ObjectType")
        .implements<ISerializable>()
        .editorData("editAs", "Array")
        .editorData("typeHint", "String")
        .constructor(&construct)
        .property("bits", &ObjectType::bits)
        .property("typeName", &ObjectType::typeName, &ObjectType::setTypeName)
        .property("typeNames", &ObjectType::typeNames, &ObjectType::setTypeNames)
        .method("add", &ObjectType::add)
        .method("remove", &ObjectType::remove)
        .method("and", &ObjectType::overlaps);
}

ObjectType& ObjectType::wildcard()
{
    ObjectType& type = *Runtime::get<Wildcard>().type;
    // Set again on each call because the object is shared and can be changed: what a caller adds
    // or removes lasts only until the next call.
    type._bits = ~0U;
    return type;
}

std::string ObjectType::typeName() const
{
    const std::vector<std::string> names = typeNames();
    return names.empty() ? std::string() : names.front();
}

void ObjectType::setTypeName(const std::string& name)
{
    _bits = DVE::objectTypeManager().getType(name);
}

std::vector<std::string> ObjectType::typeNames() const
{
    std::vector<std::string> names;
    // Shifting the top bit out gives 0 and ends the loop after 32 rounds. For bits 5 the manager
    // is asked for 1, 0, 4 and then zeros; null names are skipped.
    for (std::uint32_t bit = 1; bit != 0; bit <<= 1)
        if (const Text name = DVE::objectTypeManager().getTypeName(_bits & bit); !name.isNull())
            names.push_back(name.str());
    return names;
}

void ObjectType::setTypeNames(const std::vector<std::string>& names)
{
    _bits = 0;
    for (const std::string& name : names)
        add(name);
}

void ObjectType::add(const std::string& name)
{
    _bits |= DVE::objectTypeManager().getType(name);
}

void ObjectType::remove(const std::string& name)
{
    // Clears only the bits of that type: 7 without type 2 leaves 5.
    _bits &= ~DVE::objectTypeManager().getType(name);
}

void ObjectType::serialize(const XmlNode& element)
{
    const std::vector<std::string> names = typeNames();
    if (names.size() == 1) {
        element.appendText(names.front());
        return;
    }
    // Also taken when there are no names, which writes an empty list.
    const XmlNode list = element.appendChild("typeNames");
    list.setAttribute("type", "Array");
    list.setAttribute("childType", "String");
    for (const std::string& name : names)
        list.appendChild("_").appendText(name);
}

Value ObjectType::deserialize(const XmlNode& element)
{
    // Assigns the bits instead of adding to them, so it must run before the loop or it would wipe
    // the names added there. The text of an element with children is not read as a name.
    setTypeName(element.hasChildren() ? std::string() : element.text());
    for (const XmlNode& item : element.child("typeNames").children())
        add(item.text());
    return this;
}

} // namespace dve
