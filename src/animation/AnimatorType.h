#pragma once

#include "engine/serialization/Enumerable.h"

namespace dve {

/// What an animator does at the end of a leg.
class AnimatorType final : public Enumerable {
    DVE_CLASS(AnimatorType)

public:
    static const AnimatorType NO_ANIMATION, PLAY_ANIMATION_ONCE, LOOP_ANIMATION, PING_PONG_ANIMATION;

    const TypeMap& typeMap() const override;
    const Enumerable* defaultType() const override { return &NO_ANIMATION; }
};

} // namespace dve
