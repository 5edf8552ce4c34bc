/*
 * Defines the four kinds of animation and publishes them to data by name. One table of names and
 * addresses feeds the static properties.
 */
#include "animation/AnimatorType.h"

namespace dve {

const AnimatorType AnimatorType::NO_ANIMATION, AnimatorType::PLAY_ANIMATION_ONCE,
    AnimatorType::LOOP_ANIMATION, AnimatorType::PING_PONG_ANIMATION;

void AnimatorType::describe(ClassBuilder<AnimatorType>& type)
{
    type.named("com.dorvik.animation.AnimatorType").extends<Enumerable>();
    // The table comes from a virtual method, which needs an object to be called on; any of the
    // four would do.
    for (const auto& [name, member] : NO_ANIMATION.typeMap())
        type.staticProperty(name, [named = member] { return named; });
}

const Enumerable::TypeMap& AnimatorType::typeMap() const
{
    static const TypeMap members = {{"NO_ANIMATION", &NO_ANIMATION},
                                    {"PLAY_ANIMATION_ONCE", &PLAY_ANIMATION_ONCE},
                                    {"LOOP_ANIMATION", &LOOP_ANIMATION},
                                    {"PING_PONG_ANIMATION", &PING_PONG_ANIMATION}};
    return members;
}

} // namespace dve
