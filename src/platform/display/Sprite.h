#pragma once

#include "platform/display/DisplayObjectContainer.h"

namespace dve {

/// The general-purpose container of the display list.
class Sprite : public DisplayObjectContainer {
    DVE_CLASS(Sprite)
};

} // namespace dve
