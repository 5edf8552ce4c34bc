#pragma once

#include "vos/BaseConditionData.h"

namespace dve {

/// Holds while a key is down, or while it is up.
class KeyboardInputConditionData final : public BaseConditionData {
    DVE_CLASS(KeyboardInputConditionData)

public:
    explicit KeyboardInputConditionData(int keyCode = 0, bool onKeyDown = true);

    int keyCode() const { return _keyCode; }
    void setKeyCode(int keyCode);
    /// Whether the input manager cancels the key's events. All who use the key share this setting.
    bool preventDefault() const;
    void setPreventDefault(bool prevent);

    bool evaluate() override;

    bool onKeyDown;

private:
    int _keyCode = 0;
    bool _preventDefault = false;
};

} // namespace dve
