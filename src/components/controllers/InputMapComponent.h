#pragma once

#include "engine/core/input/InputMap.h"
#include "engine/entity/EntityComponent.h"

namespace dve {

class Machine;

/// Binds keys to the states of a machine: a key enters its state, and its release returns to the default one.
class InputMapComponent : public EntityComponent, public ISerializable {
    DVE_CLASS(InputMapComponent)

public:
    /// Takes the place of any earlier binding of the key.
    void mapInputKeyToState(const InputKey& key, Name stateName);
    void unmapInputKeyToState(const InputKey& key);
    bool isMapped(const InputKey& key) const { return !stateOf(&key).empty(); }
    /// The bindings, as new records with `stateName` and `key`.
    Ref<Array> triggerMap() const;

    const Ref<InputMap>& input() const { return _input; }
    /// The bindings move to the new map.
    void setInput(Ref<InputMap> input);

    void serialize(const XmlNode& element) override;
    Value deserialize(const XmlNode& element) override;

    Ref<PropertyReference> stateMachineReference;

protected:
    void onAdd() override { ensureInput(); }
    void onRemove() override;
    void onAbandon() override { onRemove(); }

private:
    struct Binding {
        const InputKey* key;
        Name stateName;
    };

    /// Empty for a key that is not bound.
    Name stateOf(const InputKey* key) const;
    void ensureInput();
    void listenFor(const InputKey* key);
    void onInputTriggered(double value, int keyCode);
    Ref<Machine> findMachine();
    void enterState(Machine& machine, Name stateName, const InputKey* key);

    Ref<InputMap> _input;
    std::vector<Binding> _bindings;
};

} // namespace dve
