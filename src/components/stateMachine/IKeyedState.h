#pragma once

#include "engine/core/input/InputKey.h"

namespace dve {

/// A state that knows which key led into it.
class IKeyedState {
    DVE_INTERFACE(IKeyedState, "com.orvane.dve.states.IKeyedState")

public:
    virtual const InputKey* key() const = 0;
    virtual void setKey(const InputKey* key) = 0;
};

} // namespace dve
