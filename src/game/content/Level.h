#pragma once

#include "foundation/markup/XmlNode.h"
#include "game/content/dsl/Template.h"

namespace quillmoor {

/// The entities of the level, in the order in which they are built and tick.
Templates placedTemplates();
/// Those that only rules bring into being.
Templates spawnedTemplates();

/// The files without which a run cannot be played at all, so that the game does not start without them.
std::vector<std::string> filesARunNeeds();

/// The root element of the level file.
dve::XmlNode levelDocument();

} // namespace quillmoor
