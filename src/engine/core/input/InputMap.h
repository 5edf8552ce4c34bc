#pragma once

#include "engine/core/input/InputKey.h"
#include "foundation/events/Callback.h"
#include "platform/input/KeyboardEvent.h"
#include "platform/input/MouseEvent.h"

#include <map>

namespace dve {

/// Binds input to code in two steps: a key to an action's name, and that name to a handler.
class InputMap final : public Object, public ISerializable {
    DVE_CLASS(InputMap)

public:
    /// Takes the value (1 for down, 0 for up, or a movement) and the key code.
    using Handler = Callback<double, int>;

    void mapKeyToAction(const InputKey* key, const std::string& actionName);
    void mapActionToHandler(const std::string& actionName, Handler handler);
    /// The key's own name serves as the action's.
    void mapKeyToHandler(const InputKey* key, Handler handler);
    void removeKeyHandler(const InputKey* key);
    /// Stops listening and forgets the handlers.
    void destroy();

    void serialize(const XmlNode& element) override;
    Value deserialize(const XmlNode& element) override;

private:
    void listenFor(const InputKey* key);
    void onKey(KeyboardEvent& event);
    void onMouse(MouseEvent& event);
    void onMouseMove(MouseEvent& event);
    void report(int keyCode, double value);

    std::map<int, std::string> _keymap;
    std::map<std::string, Handler> _bindings;
    std::optional<Point> _lastMouse;
    bool _suppressDeltaNextTime = false;
};

} // namespace dve
