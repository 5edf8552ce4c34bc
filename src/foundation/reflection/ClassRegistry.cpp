/*
 * Indexes class descriptions by name, so that text from data can lead to a class. The constructor
 * seeds the index through the same `add` that other code calls, and `find` accepts either stored
 * form.
 */
#include "foundation/reflection/ClassRegistry.h"

#include "foundation/markup/XmlNode.h"
#include "foundation/values/ByteArray.h"

namespace dve {

ClassRegistry::ClassRegistry()
{
    for (const ClassGetter type :
         {Class::string, Class::integer, Class::unsignedInteger, Class::number, Class::boolean})
        add(type());
    add<Object, Class, Function, Array, Vector, Dictionary, PointObject, RectangleObject, MatrixObject,
        XmlObject, ByteArray>();
}

void ClassRegistry::add(const Class& type)
{
    // A dotted name already there ends the walk, so a base shared by many classes is listed once.
    // The keys are views, so the names must outlive the map.
    if (!_byName.emplace(type.dottedName(), &type).second)
        return;
    _byName.emplace(type.name(), &type);
    _all.push_back(&type);
    if (type.base())
        add(*type.base());
    for (const Class* implemented : type.interfaces())
        add(*implemented);
}

const Class* ClassRegistry::find(std::string_view name) const
{
    const auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : found->second;
}

std::string ClassRegistry::dottedForm(std::string_view name)
{
    std::string dotted(name);
    if (const std::size_t separator = dotted.find("::"); separator != std::string::npos)
        dotted.replace(separator, 2, ".");
    return dotted;
}

} // namespace dve
