/*
 * Writes an enumeration member as its name and finds the member again from that name, by searching
 * the table that a derived class returns from typeMap. Members are matched by address, so the
 * table must point to the very objects that fields hold. Reading changes no object: it returns the
 * member that is to take the field.
 */
#include "engine/serialization/Enumerable.h"

#include "engine/serialization/Serializer.h"

namespace dve {

void Enumerable::describe(ClassBuilder<Enumerable>& type)
{
    type.named("com.dorvik.engine.serialization.Enumerable").implements<ISerializable>().editorIgnore();
}

const Enumerable::TypeMap& Enumerable::typeMap() const
{
    throw Error("Derived classes must implement this!");
}

const Enumerable* Enumerable::defaultType() const
{
    throw Error("Derived classes must implement this!");
}

const Enumerable* Enumerable::memberNamed(std::string_view name) const
{
    const auto found = std::ranges::find(typeMap(), name, &TypeMap::value_type::first);
    return found == typeMap().end() ? nullptr : found->second;
}

// The search stops at the first entry for this object, so later names are accepted on reading but
// not written. An object outside the table leaves the element without text.
void Enumerable::serialize(const XmlNode& element)
{
    const auto found = std::ranges::find(typeMap(), this, &TypeMap::value_type::second);
    if (found != typeMap().end())
        element.appendText(found->first);
}

Value Enumerable::deserialize(const XmlNode& element)
{
    const std::string name = element.text();
    // An empty element leaves the field as it is; a field that held nothing takes the default.
    if (name.empty())
        return std::ranges::find(typeMap(), this, &TypeMap::value_type::second) != typeMap().end()
                   ? this
                   : defaultType();
    if (const Enumerable* member = memberNamed(name))
        return member;
    // A misspelt name ends here instead of quietly becoming the default.
    throw RefusedText(element, fmt::format("no name of a member of {}", objectClass().dottedName()));
}

} // namespace dve
