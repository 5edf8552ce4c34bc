#pragma once

#include "game/content/GameTerms.h"

namespace quillmoor {

/// The score, the lives and the best score, each a label and a number.
Templates scoreDisplays();
/// The stock of snowballs: its number, its picture, and the manager that fills it for each run.
Templates snowballCounter();
/// Throws a snowball when it is pressed, and takes it from the stock when it is let go.
Template throwButton();

} // namespace quillmoor
