// The entity's XML form.

#include "engine/DVE.h"
#include "engine/core/objects/DVSet.h"
#include "engine/debug/Logger.h"
#include "engine/entity/Entity.h"
#include "engine/serialization/Serializer.h"
#include "engine/serialization/TypeUtility.h"
#include "foundation/Strings.h"

#include <ranges>

namespace dve {

void Entity::serialize(const XmlNode& parent)
{
    const XmlNode element = parent.appendChild("entity");
    element.setAttribute("name", name().str());
    if (!alias().isNull())
        element.setAttribute("alias", alias().str());

    for (const Slot& slot : std::vector(_components)) {
        const XmlNode component = element.appendChild("component");
        component.setAttribute("type", slot.component->objectClass().dottedName());
        component.setAttribute("name", slot.name.str());
        Serializer::instance().serialize(slot.component, component);
    }
}

void Entity::deserialize(const XmlNode& element)
{
    const Ref<Entity> keepAlive = this;
    Serializer::instance().setCurrentEntity(this);
    const bool wasDeferring = std::exchange(_deferring, true);
    for (const XmlNode& child : element.children()) {
        if (toLowerCase(child.name()) != "component")
            Logger::error(
                this, "deserialize",
                "Found unexpected tag '{}', only <component/> is valid, ignoring tag. Error in entity '{}'.",
                child.name(), name());
        else if (const auto component = componentFor(child))
            Serializer::instance().deserialize(component, child);
    }
    joinSets(element.attribute("sets"));
    setDeferring(wasDeferring);
}

Ref<IEntityComponent> Entity::componentFor(const XmlNode& element)
{
    const Name componentName = element.attribute("name");
    const std::string type = element.attribute("type");
    const auto leaveOut = [&](std::string_view why) {
        Serializer& serializer = Serializer::instance();
        serializer.reportFault(element, fmt::format("the component {} is left out: {}", componentName, why));
        serializer.noteLeftOut(name().str(), componentName.str());
        return nullptr;
    };
    if (type.empty()) {
        if (IEntityComponent* inherited = lookupComponentByName(componentName))
            return inherited;
        return leaveOut("it names no type, and no template gives the entity a component of that name");
    }
    if (!TypeUtility::isKnown(type))
        return leaveOut("no class is named " + type);
    // The entity keeps the first, and what the modder wrote in this one would be lost.
    if (lookupComponentByName(componentName))
        return leaveOut("the entity has a component of that name already");
    const Ref<IEntityComponent> component = TypeUtility::instantiate(type).as<IEntityComponent>();
    if (!component)
        return leaveOut(type + " is no kind of component");
    return addComponent(component, componentName) ? component : nullptr;
}

void Entity::joinSets(const std::string& setNames)
{
    const std::vector<std::string> names = split(setNames, ',');
    for (const std::string& setName : names | std::views::reverse) {
        if (setName.empty())
            continue;
        Ref<DVSet> set = dynamic_cast<DVSet*>(DVE::lookup(setName));
        if (!set) {
            set = makeRef<DVSet>();
            set->initialize(setName);
            Logger::warn(this, "deserialize", "Auto-creating set '{}'.", setName);
        }
        set->add(this);
    }
}

} // namespace dve
