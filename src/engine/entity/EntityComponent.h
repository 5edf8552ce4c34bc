#pragma once

#include "engine/entity/IEntity.h"

namespace dve {

/// The base of components: its hooks are where one attaches itself to the engine and finds its siblings.
class EntityComponent : public IEntityComponent {
    DVE_CLASS(EntityComponent)

public:
    IEntity* owner() const final { return _owner.get(); }
    void setOwner(IEntity* owner) final { _owner = owner; }
    const Text& name() const final { return _name; }
    void setName(Text name) final;
    bool isRegistered() const final { return _isRegistered; }

    void registerOn(IEntity* owner, Text name) final;
    void unregister() final;
    void abandon() final;
    void reset() final { onReset(); }
    void changeName(Text name) final;

protected:
    /// The component was registered. Siblings that were added with it are present, if not yet registered.
    virtual void onAdd() {}
    /// The component is being removed, or its entity destroyed. It still has its owner and name.
    virtual void onRemove() {}
    /// The entity's components have changed.
    virtual void onReset() {}
    /// The component goes without ever having been registered; it undoes what setting its fields has started.
    virtual void onAbandon() {}

private:
    void leaveOwner();

    Weak<IEntity> _owner;
    Text _name;
    bool _isRegistered = false;
};

} // namespace dve
