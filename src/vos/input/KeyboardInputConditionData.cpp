/*
 * Compares the polled state of one key with the wanted one, and writes the prevent-default choice
 * to the key's record in the input manager. Key code 0 never touches that record.
 */
#include "vos/input/KeyboardInputConditionData.h"

#include "engine/DVE.h"
#include "engine/core/input/InputManager.h"

namespace dve {

void KeyboardInputConditionData::describe(ClassBuilder<KeyboardInputConditionData>& type)
{
    using Self = KeyboardInputConditionData;
    type.named("com.orvane.dve.vos.KeyboardInputConditionData")
        .constructor([](int keyCode, bool onKeyDown) { return makeRef<Self>(keyCode, onKeyDown); }, {0, true})
        .property("keyCode", &Self::keyCode, &Self::setKeyCode)
        .field("onKeyDown", &Self::onKeyDown)
        .property("preventDefault", &Self::preventDefault, &Self::setPreventDefault);
    describeCondition(type);
}

KeyboardInputConditionData::KeyboardInputConditionData(int keyCode, bool onKeyDown) : onKeyDown(onKeyDown)
{
    setKeyCode(keyCode);
}

void KeyboardInputConditionData::setKeyCode(int keyCode)
{
    _keyCode = keyCode;
    // The choice is remembered in `_preventDefault`, so it can be made while the key code is still
    // 0 and reaches the record once a key is set.
    setPreventDefault(_preventDefault);
}

bool KeyboardInputConditionData::preventDefault() const
{
    // Reads the shared record, not `_preventDefault`, so the answer can differ from what was last
    // set here.
    return _keyCode != 0 && DVE::inputManager().getKeyData(_keyCode).preventDefaultBehaviour;
}

void KeyboardInputConditionData::setPreventDefault(bool prevent)
{
    _preventDefault = prevent;
    if (_keyCode != 0)
        DVE::inputManager().getKeyData(_keyCode).preventDefaultBehaviour = prevent;
}

bool KeyboardInputConditionData::evaluate()
{
    return DVE::inputManager().isKeyDown(_keyCode) == onKeyDown;
}

} // namespace dve
