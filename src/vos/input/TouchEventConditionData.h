#pragma once

#include "vos/BaseConditionData.h"

namespace dve {

class InputManager;

/// Follows one touch that began over the entity, wherever the finger goes afterwards.
///
/// "touchBegin" holds while that touch is down. "touchEnd" holds from its release until the next one begins.
/// A touch that begins in a tick in which the condition is not asked is never seen.
class TouchEventConditionData final : public BaseConditionData {
    DVE_CLASS(TouchEventConditionData)

public:
    static inline const Name TOUCH_BEGIN{"touchBegin"};
    static inline const Name TOUCH_END{"touchEnd"};

    explicit TouchEventConditionData(Name eventType = {}) : eventType(eventType) {}

    bool evaluate() override;
    /// Whether a touch is being followed.
    bool isOverThisEntity() const { return _touchKey != noTouch; }

    Name eventType;
    /// When false, "touchBegin" holds while any finger is down, and "touchEnd" while none is.
    bool overEntity = true;

private:
    static constexpr int noTouch = -1;

    struct TouchInteractionData {
        bool touchDown = false;
        bool touchUp = false;
    };

    void bindNewTouch(InputManager& input);
    bool followTouchBegin(InputManager& input, bool isDeviceBeingTouched);
    bool followTouchEnd(InputManager& input);

    /// The key code of the slot whose touch is followed.
    int _touchKey = noTouch;
    /// Whether that touch was down when the condition was last asked.
    bool _wasDown = false;
    TouchInteractionData _touchState;
};

} // namespace dve
