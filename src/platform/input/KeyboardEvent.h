#pragma once

#include "foundation/events/Event.h"

namespace dve {

/// A key went down or up. Cancelling a key-down suppresses what the key would do.
class KeyboardEvent final : public Event {
    DVE_CLASS(KeyboardEvent)

public:
    static inline const Name KEY_DOWN{"keyDown"};
    static inline const Name KEY_UP{"keyUp"};

    /// The code of a device's Back button, which lies beyond those of the keyboard.
    static constexpr int backButtonCode = 0x01000016;

    KeyboardEvent(Name type, int keyCode, int charCode = 0)
        : Event(type, true, true), keyCode(keyCode), charCode(charCode)
    {
    }

    int keyCode;
    int charCode;
    bool shiftKey = false;
    bool ctrlKey = false;
    bool altKey = false;
};

} // namespace dve
