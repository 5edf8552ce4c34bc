#pragma once

#include "engine/controllers/controller/GameController.h"

namespace dve {

/// Writes `Game.Controllers`. Slots count from 1; a number that is no slot is ignored.
namespace controllerGlobals {

void publishSupport(bool isSupported);
void publishDeviceCount(int count);
/// Entries for which the layout has no control keep what they held.
void publishSlot(int slot, const GameController& controller);
void vacateSlot(int slot);

} // namespace controllerGlobals

} // namespace dve
