/*
 * Routes the input manager's events to handlers through two tables, from key code to action name
 * and from action name to handler, which may be filled in either order. Mapping a key also
 * attaches the listeners that its kind of input needs. The event methods reduce each event to a
 * key code and a number, and report() looks up who wants it. Only the key table is serialized, so
 * handlers have to be bound in code.
 */
#include "engine/core/input/InputMap.h"

#include "engine/DVE.h"
#include "engine/core/input/InputManager.h"
#include "engine/debug/Logger.h"
#include "platform/stage/Stage.h"

namespace dve {

void InputMap::describe(ClassBuilder<InputMap>& type)
{
    type.named("com.dorvik.engine.core.InputMap")
        .implements<ISerializable>()
        .editorData("editAs", "Dictionary")
        .editorData("typeHint", "com.dorvik.engine.core.InputKey");
}

// A key has one action, and mapping it again replaces the name; several keys may share an action.
void InputMap::mapKeyToAction(const InputKey* key, const std::string& actionName)
{
    if (!key)
        throw Error("Got a null key in mapKeyToAction; you probably have a typo in a key name.");
    listenFor(key);
    _keymap[key->keyCode()] = actionName;
}

void InputMap::mapActionToHandler(const std::string& actionName, Handler handler)
{
    _bindings[actionName] = std::move(handler);
}

void InputMap::mapKeyToHandler(const InputKey* key, Handler handler)
{
    const Text actionName = key ? InputKey::codeToString(key->keyCode()) : Text();
    // A null key and a key whose code has no name both end in the error of mapKeyToAction(),
    // thrown before any handler is bound.
    mapKeyToAction(actionName.isNull() ? nullptr : key, actionName.str());
    mapActionToHandler(actionName.str(), std::move(handler));
}

// The handler is erased by action name, so other keys mapped to the same action lose it too. The
// event listeners stay, and report() drops what arrives for the removed key.
void InputMap::removeKeyHandler(const InputKey* key)
{
    if (!key)
        return;
    if (const auto mapping = _keymap.extract(key->keyCode()))
        _bindings.erase(mapping.mapped());
}

void InputMap::destroy()
{
    DVE::inputManager().removeEventListenersOf(this);
    for (const auto& [keyCode, actionName] : _keymap)
        _bindings.erase(actionName);
}

void InputMap::serialize(const XmlNode& element)
{
    // Each key gives one element, named after the action and holding the key's name as text.
    // Action names therefore have to be valid XML element names.
    for (const auto& [keyCode, actionName] : _keymap)
        element.appendChild(actionName).appendText(InputKey::codeToString(keyCode).str());
}

// Adds to the mappings already there: a key that is mapped takes the new action name, and the
// others keep theirs.
Value InputMap::deserialize(const XmlNode& element)
{
    for (const XmlNode& mapping : element.children())
        mapKeyToAction(InputKey::stringToKey(mapping.text()), std::string(mapping.name()));
    return this;
}

void InputMap::listenFor(const InputKey* key)
{
    const auto listen = [](std::initializer_list<Name> types, const EventListener& listener) {
        for (const Name type : types)
            DVE::inputManager().addEventListener(type, listener);
    };
    // Keys are told apart by address, so the pointer must be to InputKey's own constant; a copy of
    // MOUSE_X would end up in the keyboard branch.
    if (key == &InputKey::MOUSE_BUTTON)
        listen({MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP}, {this, &InputMap::onMouse});
    else if (key == &InputKey::MOUSE_X || key == &InputKey::MOUSE_Y)
        listen({MouseEvent::MOUSE_MOVE}, {this, &InputMap::onMouseMove});
    else if (key == &InputKey::MOUSE_WHEEL)
        listen({MouseEvent::MOUSE_WHEEL}, {this, &InputMap::onMouse});
    else if (key == &InputKey::MOUSE_HOVER)
        listen({MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT}, {this, &InputMap::onMouse});
    else
        listen({KeyboardEvent::KEY_DOWN, KeyboardEvent::KEY_UP}, {this, &InputMap::onKey});
}

void InputMap::onKey(KeyboardEvent& event)
{
    report(event.keyCode, event.type() == KeyboardEvent::KEY_DOWN ? 1 : 0);
}

void InputMap::onMouse(MouseEvent& event)
{
    const Name type = event.type();
    if (type == MouseEvent::MOUSE_WHEEL)
        report(InputKey::MOUSE_WHEEL.keyCode(), event.delta);
    else if (type == MouseEvent::MOUSE_OVER || type == MouseEvent::MOUSE_OUT)
        report(InputKey::MOUSE_HOVER.keyCode(), type == MouseEvent::MOUSE_OVER ? 1 : 0);
    else
        report(InputKey::MOUSE_BUTTON.keyCode(), type == MouseEvent::MOUSE_DOWN ? 1 : 0);
}

// The first event only stores a position and the second reports 0 on both axes; real movement
// follows from the third. If the pointer is at x 10, 14 and 20 with y unchanged, the handlers get
// nothing, then 0 for both axes, then 6 for MOUSE_X alone.
void InputMap::onMouseMove(MouseEvent& event)
{
    const Point pointer = DVE::mainStage().pointer();
    if (!_lastMouse) {
        _lastMouse = pointer;
        _suppressDeltaNextTime = true;
        return;
    }
    const Point last = *std::exchange(_lastMouse, Point{event.stageX, event.stageY});
    const bool suppressed = std::exchange(_suppressDeltaNextTime, false);
    const Point delta = suppressed ? Point() : pointer - last;
    if (suppressed || event.stageX != last.x)
        report(InputKey::MOUSE_X.keyCode(), delta.x);
    if (suppressed || event.stageY != last.y)
        report(InputKey::MOUSE_Y.keyCode(), delta.y);
}

void InputMap::report(int keyCode, double value)
{
    // Listeners are attached per kind of input, so once one key is mapped the events of all keys
    // arrive here, and unmapped codes must be dropped silently.
    const auto mapping = _keymap.find(keyCode);
    if (mapping == _keymap.end())
        return;
    // A copy, since a handler may remove itself.
    if (const Handler handler = _bindings[mapping->second])
        handler(value, keyCode);
    else
        Logger::print(this, "Got an action for '{}' but no registered callback; ignoring.", mapping->second);
}

} // namespace dve
