#pragma once

#include "platform/display/Sprite.h"

namespace dve::test {

/// Adds a sprite at the area's corner, filled to the area's size.
inline Ref<Sprite> addBox(DisplayObjectContainer& parent, const Rectangle& area,
                          std::uint32_t color = 0xFF0000)
{
    const auto box = makeRef<Sprite>();
    box->graphics().beginFill(color);
    box->graphics().drawRect({0, 0, area.width, area.height});
    box->setX(area.x);
    box->setY(area.y);
    parent.addChild(box);
    return box;
}

} // namespace dve::test
