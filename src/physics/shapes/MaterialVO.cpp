/*
 * Writes a named material to XML and reads it back. One table of element names and member pointers
 * drives both directions, so a value added to it is saved and loaded under the same name.
 */
#include "physics/shapes/MaterialVO.h"

namespace dve {

namespace {

constexpr std::pair<std::string_view, double SurfaceMaterial::*> materialValues[] = {
    {"elasticity", &SurfaceMaterial::elasticity},
    {"staticFriction", &SurfaceMaterial::staticFriction},
    {"dynamicFriction", &SurfaceMaterial::dynamicFriction},
    {"rollingFriction", &SurfaceMaterial::rollingFriction},
    {"density", &SurfaceMaterial::density}};

} // namespace

void MaterialVO::describe(ClassBuilder<MaterialVO>& type)
{
    type.named("com.dorvik.vesk.MaterialVO")
        .implements<ISerializable>()
        .constructor([](Text title, SurfaceMaterial* values) { return makeRef<MaterialVO>(title, values); },
                     {nullptr, nullptr})
        .field("material", &MaterialVO::material)
        .field("name", &MaterialVO::name);
}

void MaterialVO::serialize(const XmlNode& element)
{
    // Without a material nothing at all is written, not even the name.
    if (!material)
        return;
    for (const auto& [child, value] : materialValues)
        element.appendChild(child).setText(numberToString(*material.*value));
    element.setAttribute("name", name.str());
}

Value MaterialVO::deserialize(const XmlNode& element)
{
    // A material that is already there is filled in place, so whoever else holds it sees the
    // values change too.
    if (!material)
        material = makeRef<SurfaceMaterial>();
    for (const auto& [child, value] : materialValues)
        *material.*value = stringToNumber(element.child(child).text());
    name = element.attribute("name");
    return this;
}

} // namespace dve
