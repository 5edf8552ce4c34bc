#pragma once

#include "engine/controllers/control/GameControl.h"

namespace dve {

/// A control read as a button: it is held while its value lies in a range, both bounds included.
class ButtonControl : public GameControl {
    DVE_CLASS(ButtonControl)

public:
    ButtonControl(GameController* controller, GameInputControl* control, double minimum = 0.5,
                  double maximum = 1)
        : GameControl(controller, control), _minimum(minimum), _maximum(maximum)
    {
    }

    /// These two hold from the change until the end of the first tick after it.
    bool pressed() const { return hasJustFlipped() && held(); }
    bool released() const { return hasJustFlipped() && !held(); }
    virtual bool held() const { return value >= _minimum && value <= _maximum; }
    /// Whether the latest change, however long ago, flipped `held`.
    bool changed() const { return _changed; }

    void reset() override;

protected:
    void onChange() override;

private:
    bool hasJustFlipped() const;

    double _minimum;
    double _maximum;
    bool _changed = false;
};

} // namespace dve
