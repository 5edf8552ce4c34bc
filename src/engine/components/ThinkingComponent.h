#pragma once

#include "engine/core/loop/IQueuedObject.h"
#include "engine/entity/EntityComponent.h"

namespace dve {

/// A component that asks to be called back at a later virtual time.
class ThinkingComponent : public EntityComponent, public IQueuedObject {
    DVE_CLASS(ThinkingComponent)

public:
    /// Replaces the pending think, if there is one. `delay` is in milliseconds; a negative one throws.
    void think(Callback<> callback, int delay);

    double nextThinkTime() const override { return _nextThinkTime; }
    Callback<> nextThinkCallback() const override { return _nextThinkCallback; }
    std::int64_t priority() const override { return -toInt64(_nextThinkTime); }
    void setPriority(std::int64_t priority) override;

protected:
    void onRemove() override { _nextThinkCallback = nullptr; }
    void onAbandon() override { _nextThinkCallback = nullptr; }

private:
    double _nextThinkTime = 0;
    Callback<> _nextThinkCallback;
};

} // namespace dve
