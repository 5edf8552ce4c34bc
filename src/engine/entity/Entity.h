#pragma once

#include "engine/entity/IEntity.h"

namespace dve {

/// The engine's entity. Outside this folder it is known only as `IEntity`, and made by `allocateEntity`.
class Entity : public IEntity {
    DVE_CLASS(Entity)

public:
    ~Entity() override;

    void initialize(Text name = {}, Text alias = {}) override;
    void destroy() override;
    void changeName(Text name) override;

    const Ref<DynamicObject>& Self() const override { return _selfObject; }
    bool deferring() const override { return _deferring; }
    void setDeferring(bool deferring) override;

    bool addComponent(const Ref<IEntityComponent>& component, Name name) override;
    void removeComponent(const Ref<IEntityComponent>& component) override;
    void reset() override;
    /// One reset pass, without the event.
    void invalidateEntity();
    /// Files a component under another name; its key in `Self` stays. False when a sibling has that name.
    bool renameComponent(const IEntityComponent* component, const Text& name);

    void serialize(const XmlNode& parent) override;
    void deserialize(const XmlNode& element) override;

    IEntityComponent* lookupComponentByName(Name name) const override;
    IEntityComponent* lookupComponentByType(const Class& type) const override;
    std::vector<Ref<IEntityComponent>> lookupComponentsByType(const Class& type) const override;

    EventDispatcher& eventDispatcher() const override { return *_eventDispatcher; }
    Signal<const Value&>& signalBus() override { return _signalBus; }
    bool doesPropertyExist(const Ref<PropertyReference>& reference) override;
    Value getProperty(const Ref<PropertyReference>& reference, const Value& defaultValue = nullptr) override;
    void setProperty(const Ref<PropertyReference>& reference, const Value& value) override;

private:
    struct Slot {
        Ref<IEntityComponent> component;
        Name name;
        Name selfKey;
        bool pending;
    };

    Slot* findSlot(const IEntityComponent* component);
    /// Registers the waiting components, and those that they add in turn; false when there were none.
    bool registerPending();
    /// The component that an element describes, added if it is new; null, with an error logged, if there is
    /// none.
    Ref<IEntityComponent> componentFor(const XmlNode& element);
    void joinSets(const std::string& setNames);
    bool isListedForExpressions() const;
    void unlistForExpressions();

    bool _deferring = true;
    bool _destroying = false;
    std::vector<Slot> _components;
    Ref<DynamicObject> _selfObject = makeRef<DynamicObject>();
    Ref<EventDispatcher> _eventDispatcher = makeRef<EventDispatcher>();
    Signal<const Value&> _signalBus;
};

} // namespace dve
