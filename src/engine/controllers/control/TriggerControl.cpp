/*
 * Exposes the pull distance to reflection; the button behaviour comes from `ButtonControl`.
 */
#include "engine/controllers/control/TriggerControl.h"

namespace dve {

void TriggerControl::describe(ClassBuilder<TriggerControl>& type)
{
    type.named("com.kvo.engine.controllers.control.TriggerControl")
        .extends<ButtonControl>()
        .property("distance", &TriggerControl::distance);
}

} // namespace dve
