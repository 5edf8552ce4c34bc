/*
 * Keeps a layer's renderers sorted, and the children that show them in the same order. Adding only
 * appends and marks the list dirty; the next onRender sorts it and then moves the children to
 * match. The derived layer's hooks do the work on the children.
 */
#include "rendering2D/scene/SceneLayer.h"

#include "foundation/Lists.h"

namespace dve {

namespace {

/// The difference, as far as it fits.
int difference(int a, int b)
{
    using Limits = std::numeric_limits<int>;
    // Subtracted in 64 bits: 2000000000 and -2000000000 give the largest int, where plain int
    // arithmetic would overflow.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} - b, Limits::min(), Limits::max()));
}

bool isBehind(const Ref<DisplayObjectRenderer>& a, const Ref<DisplayObjectRenderer>& b)
{
    return SceneLayer::defaultRenderOrderSortFunction(*a, *b) < 0;
}

} // namespace

int SceneLayer::defaultSortFunction(const DisplayObjectRenderer& a, const DisplayObjectRenderer& b)
{
    return difference(a.zIndex(), b.zIndex());
}

int SceneLayer::defaultRenderOrderSortFunction(const DisplayObjectRenderer& a, const DisplayObjectRenderer& b)
{
    return a.zIndex() == b.zIndex() ? difference(a.rendererOrder(), b.rendererOrder())
                                    : defaultSortFunction(a, b);
}

void SceneLayer::onRender()
{
    // The flag is cleared first, so that a mark made during the sort survives it.
    if (std::exchange(_needSort, false))
        updateOrder();
}

void SceneLayer::updateOrder()
{
    // The list is nearly sorted, so inserting is quick; and unlike std::stable_sort it allocates nothing.
    const auto first = _rendererList.begin();
    // With zIndex 1, 3, 2, the 2 is found to lie behind the 3 and is rotated in before it. Equal
    // ones keep their order because upper_bound goes past them.
    for (auto next = first; next != _rendererList.end(); ++next)
        if (next != first && isBehind(*next, next[-1]))
            std::rotate(std::upper_bound(first, next, *next, isBehind), next, next + 1);

    int index = 0;
    for (const auto& renderer : _rendererList)
        moveChildOf(*renderer, index++);
}

void SceneLayer::add(DisplayObjectRenderer& renderer)
{
    if (containsItem(_rendererList, &renderer))
        throw Error("Already added!");
    addChildOf(renderer);
    _rendererList.emplace_back(&renderer);
    markDirty();
}

void SceneLayer::remove(DisplayObjectRenderer& renderer)
{
    // The list may hold the last reference, and removeChildOf still needs the renderer.
    const Ref<DisplayObjectRenderer> keepAlive = &renderer;
    if (eraseLast(_rendererList, &renderer))
        removeChildOf(renderer);
}

} // namespace dve
