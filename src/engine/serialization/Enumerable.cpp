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

void Enumerable::serialize(const XmlNode& element)
{
    const auto found = std::ranges::find(typeMap(), this, &TypeMap::value_type::second);
    if (found != typeMap().end())
        element.appendText(found->first);
}

Value Enumerable::deserialize(const XmlNode& element)
{
    const std::string name = element.text();
    if (const Enumerable* member = memberNamed(name))
        return member;
    const Enumerable* taken = defaultType();
    const auto takenName = std::ranges::find(typeMap(), taken, &TypeMap::value_type::second);
    Serializer::instance().reportFieldFault(
        this, element,
        fmt::format("{} is not one of the values of {}, so it is taken as {}", name,
                    objectClass().dottedName(),
                    takenName == typeMap().end() ? std::string("none") : std::string(takenName->first)));
    return defaultType();
}

} // namespace dve
