/*
 * Registers a factory for each placed and spawned template, so that the template manager can build
 * entities on demand. A factory writes its template out once, as component XML and a list of
 * links, and reads both again for each entity. Building runs in a fixed order: components, links,
 * then initialization if asked for.
 */
#include "game/content/EntityCallBacks.h"

#include "engine/DVE.h"
#include "engine/core/levels/TemplateManager.h"
#include "engine/serialization/Serializer.h"
#include "foundation/Scope.h"
#include "game/content/Level.h"

namespace quillmoor {

namespace {

/// Builds a template's entity: first its components, then the links between them and to the scene entity.
class TemplateFactory {
public:
    explicit TemplateFactory(const Template& description) : _templateName(description.name())
    {
        description.writeTo(_components, &_links);
    }

    dve::Ref<dve::IEntity> operator()(const dve::Text& name, const dve::Text& givenAlias,
                                      bool initialize) const
    {
        // A null alias becomes the template's name, and an empty name falls back to the alias as
        // the key for links.
        const dve::Text alias = givenAlias.isNull() ? dve::Text(_templateName) : givenAlias;
        const dve::Ref<dve::IEntity> entity = dve::allocateEntity();
        addComponents(*entity);
        // Links start from a component, so the components must exist by now. Initialization comes
        // after, when the links are set.
        for (const DeferredLink& link : _links)
            resolve(link, *entity, name.empty() ? alias : name);
        if (initialize)
            entity->initialize(name, alias);
        return entity;
    }

private:
    void addComponents(dve::IEntity& entity) const
    {
        dve::Serializer& serializer = dve::Serializer::instance();
        const dve::Weak<dve::IEntity> outerEntity = serializer.currentEntity();
        // Puts the serializer's current entity back on every way out, so that a read which was
        // under way around this one continues with its own entity.
        const dve::ScopeExit restore([&] { serializer.setCurrentEntity(outerEntity.get()); });
        entity.deserialize(_components);
    }

    /// A link within the template names the template, so it finds the new entity only under that key name.
    void resolve(const DeferredLink& link, dve::IEntity& entity, const dve::Text& keyName) const
    {
        const std::string& targetName = link.target.entity.empty() ? _templateName : link.target.entity;
        const dve::IEntity* target =
            targetName == keyName.str() ? &entity : dve::DVE::lookupEntity(targetName);
        // Without a target the field stays as it is.
        if (!target)
            return;

        // The first name is the component, the last is the field to set, and the loop walks those
        // between. For a path of `A`, `b`, `c` it goes from `A` to `A.b` and leaves `c` for the
        // assignment.
        dve::Value holder = entity.lookupComponentByName(link.path.front());
        for (std::size_t step = 1; step + 1 < link.path.size() && holder.isObject(); ++step)
            holder = holder.object()->getMember(link.path[step]);
        // Only a field that is still none gets filled; a value that is already there wins.
        const dve::Name field = link.path.back();
        if (holder.isObject() && holder.object()->getMember(field).isNone())
            holder.object()->setMember(field, target->lookupComponentByName(link.target.component));
    }

    std::string _templateName;
    dve::XmlNode _components = dve::XmlNode::create("entity");
    std::vector<DeferredLink> _links;
};

} // namespace

EntityCallBacks::EntityCallBacks()
{
    for (const Templates& templates : {placedTemplates(), spawnedTemplates()})
        for (const Template& description : templates)
            dve::DVE::templateManager().registerEntityCallback("CB_" + description.name(),
                                                               TemplateFactory(description));
}

} // namespace quillmoor
