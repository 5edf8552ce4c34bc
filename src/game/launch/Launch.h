#pragma once

#include "game/BaseGame.h"

namespace quillmoor {

/// Reads the command line, runs the game in a window until that is closed, and gives the exit status. A
/// failure that ends the game is shown in a message box too.
int launch(int argc, char** argv, Configuration configuration);

} // namespace quillmoor
