/*
 * Keeps a list of key bindings and drives a state machine from them. A binding is mirrored by a
 * handler in the input map, and the handlers lead to one method that finds the key's state and
 * enters or leaves it. The input map is made on demand, and replacing it moves the handlers over.
 * Reading bindings from XML goes through the same mapping method that code calls.
 */
#include "components/controllers/InputMapComponent.h"

#include "components/stateMachine/IKeyedState.h"
#include "components/stateMachine/Machine.h"
#include "engine/DVE.h"
#include "engine/debug/Logger.h"
#include "engine/util/Ownership.h"

namespace dve {

void InputMapComponent::describe(ClassBuilder<InputMapComponent>& type)
{
    using Self = InputMapComponent;
    type.named("com.orvane.dve.components.InputMapComponent")
        .extends<EntityComponent>()
        .implements<ISerializable>()
        .field("stateMachineReference", &Self::stateMachineReference)
        .typeHint("com.dorvik.components.stateMachine.Machine")
        .property("input", &Self::input, &Self::setInput)
        .property("triggerMap", &Self::triggerMap)
        .method("mapInputKeyToState", &Self::mapInputKeyToState)
        .method("unmapInputKeyToState", &Self::unmapInputKeyToState)
        .method("isMapped", &Self::isMapped);
}

void InputMapComponent::mapInputKeyToState(const InputKey& key, Name stateName)
{
    // A bound key only gets a new state name: its handler looks the state up when it fires, so it
    // need not be added again. Keys are compared by address, which relies on one shared InputKey
    // object per key.
    if (const auto bound = std::ranges::find(_bindings, &key, &Binding::key); bound != _bindings.end()) {
        bound->stateName = stateName;
        return;
    }
    // Comes before the binding is pushed, because a map made here gets handlers for all bindings
    // in the list, and this key would then get two.
    ensureInput();
    listenFor(&key);
    _bindings.push_back({&key, stateName});
}

void InputMapComponent::unmapInputKeyToState(const InputKey& key)
{
    if (_input)
        _input->removeKeyHandler(&key);
    std::erase_if(_bindings, [&](const Binding& binding) { return binding.key == &key; });
}

Ref<Array> InputMapComponent::triggerMap() const
{
    const auto records = makeRef<Array>();
    for (const auto& [key, stateName] : _bindings)
        records->items.push_back(DynamicObject::of({{"stateName", stateName}, {"key", key}}));
    return records;
}

void InputMapComponent::setInput(Ref<InputMap> input)
{
    // The member must hold the new map before the loop, as listenFor adds to the member. With a
    // null map the bindings stay in the list and get their handlers when the next map is set.
    const Ref<InputMap> former = std::exchange(_input, std::move(input));
    for (const Binding& binding : _bindings) {
        if (former)
            former->removeKeyHandler(binding.key);
        if (_input)
            listenFor(binding.key);
    }
}

void InputMapComponent::serialize(const XmlNode& element)
{
    const XmlNode list = element.appendChild("triggerMap");
    for (const auto& [key, stateName] : _bindings) {
        if (key->keyCode() < 1)
            continue;
        // The reader goes by the children "key" and "stateName" and ignores the entry's own name.
        const XmlNode entry = list.appendChild("_");
        entry.appendChild("key").appendText(InputKey::codeToString(key->keyCode()).str());
        entry.appendChild("stateName").appendText(stateName.str());
    }
    if (stateMachineReference && !stateMachineReference->property().empty()) {
        const XmlNode reference = element.appendChild("stateMachineReference");
        reference.setAttribute("type", "com.dorvik.engine.entity.PropertyReference");
        reference.appendText(stateMachineReference->property().str());
    }
}

Value InputMapComponent::deserialize(const XmlNode& element)
{
    ensureInput();
    // Entries with an unknown key name are skipped, and a key that occurs twice keeps the last
    // state. Bindings made earlier stay unless an entry names the same key.
    for (const XmlNode& entry : element.child("triggerMap").children())
        if (const InputKey* key = InputKey::stringToKey(entry.child("key").text()))
            mapInputKeyToState(*key, entry.child("stateName").text());
    stateMachineReference = makeRef<PropertyReference>(element.child("stateMachineReference").text());
    return this;
}

void InputMapComponent::onRemove()
{
    destroyAndDrop(_input);
    // A component that is added again starts without bindings, so a map made later gets no old
    // handlers.
    _bindings.clear();
}

Name InputMapComponent::stateOf(const InputKey* key) const
{
    const auto bound = std::ranges::find(_bindings, key, &Binding::key);
    return bound == _bindings.end() ? Name() : bound->stateName;
}

void InputMapComponent::ensureInput()
{
    // Going through setInput gives the new map handlers for bindings that are already in the list.
    if (!_input)
        setInput(makeRef<InputMap>());
}

void InputMapComponent::listenFor(const InputKey* key)
{
    // A key without a name, such as `InputKey::INVALID`, can be bound but never pressed.
    if (!InputKey::codeToString(key->keyCode()).isNull())
        _input->mapKeyToHandler(key, {this, &InputMapComponent::onInputTriggered});
}

void InputMapComponent::onInputTriggered(double value, int keyCode)
{
    if (DVE::IN_EDITOR)
        return;
    const Ref<Machine> machine = findMachine();
    // The handler receives only a code, so the code becomes a name and the name the shared key
    // object, which stateOf can compare by address.
    const InputKey* key = InputKey::stringToKey(InputKey::codeToString(keyCode).str());
    const Name stateName = stateOf(key);
    if (!machine || stateName.empty())
        return;
    // A press has the value 1 and a release 0. A release returns to the default state only while
    // its own state is current: if key B took over after key A, letting go of A leaves B's state
    // alone.
    if (value == 1)
        enterState(*machine, stateName, key);
    else if (value == 0 && machine->currentStateName().toName() == stateName)
        machine->setCurrentState(machine->defaultState.toName());
}

Ref<Machine> InputMapComponent::findMachine()
{
    if (!stateMachineReference) {
        Logger::warn(this, "onInputTriggered",
                     "There is no stateMachine reference, exciting input handler now!");
        return nullptr;
    }
    // Looked up at each key event, so another machine put behind the reference is found without
    // binding the keys again.
    const Ref<Machine> machine =
        owner() ? owner()->getProperty(stateMachineReference).as<Machine>() : nullptr;
    if (!machine)
        Logger::warn(this, "onInputTriggered",
                     "The stateMachineReference is not referencing a qualified State Machine");
    return machine;
}

void InputMapComponent::enterState(Machine& machine, Name stateName, const InputKey* key)
{
    IState* state = machine.getState(stateName);
    // Checked before the change, so an unknown name is logged and the machine keeps its present
    // state.
    if (!state) {
        Logger::error(this, "onInputTriggered", "The state [{}] does not exist on the current stateMachine",
                      stateName);
        return;
    }
    // The key is handed over first, so that the state already has it when the machine enters it.
    if (auto* keyed = dynamic_cast<IKeyedState*>(state))
        keyed->setKey(key);
    machine.setCurrentState(stateName);
}

} // namespace dve
