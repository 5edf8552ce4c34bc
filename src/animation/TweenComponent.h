#pragma once

#include "animation/Tween.h"
#include "engine/entity/EntityComponent.h"

namespace dve {

/// Runs one linear tween, built from its fields when it is added to an entity.
class TweenComponent : public EntityComponent {
    DVE_CLASS(TweenComponent)

public:
    void setLoop(bool loop) { playCount = loop ? -1 : 1; }
    /// Ends the tween where it stands.
    void dispose();

    Value object = nullptr;
    double duration = 0;
    bool pingpong = false;
    int playCount = 1;
    double playTime = notANumber;
    double delay = 0;
    Value fromVars;
    Value toVars;
    int processMode = Tween::PROCESS_ONFRAME;

protected:
    void onAdd() override;
    void onRemove() override { dispose(); }

private:
    Ref<Tween> _tween;
};

} // namespace dve
