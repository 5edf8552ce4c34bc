#pragma once

#include "foundation/markup/XmlNode.h"
#include "game/content/dsl/Template.h"

namespace quillmoor {

/// The entities of the level, in the order in which they are built and tick.
Templates placedTemplates();
/// Those that only rules bring into being.
Templates spawnedTemplates();

/// A picture and the frame list that says where each frame lies on it.
struct Atlas {
    /// As sprites name it.
    std::string name;
    std::string picture;
    std::string frameList;
    /// Sprites name their frames by number, so a list needs at least as many as the sprites reach.
    int framesDrawn = 0;
};

/// The atlases without which a run cannot be played at all.
std::vector<Atlas> atlasesARunNeeds();
/// The files without which a run cannot be played at all, so that the game does not start without them.
std::vector<std::string> filesARunNeeds();

/// The root element of the level file.
dve::XmlNode levelDocument();

} // namespace quillmoor
