#pragma once

#include "components/stateMachine/BasicState.h"
#include "components/stateMachine/IKeyedState.h"

namespace dve {

/// A basic state that keeps the key that it was last given.
class BasicInputState : public BasicState, public IKeyedState {
    DVE_CLASS(BasicInputState)

public:
    const InputKey* key() const override { return _key.get(); }
    void setKey(const InputKey* key) override { _key = key; }

private:
    Ref<const InputKey> _key;
};

} // namespace dve
