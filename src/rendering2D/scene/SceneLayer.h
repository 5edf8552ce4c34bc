#pragma once

#include "rendering2D/renderers/DisplayObjectRenderer.h"

namespace dve {

/// The list and the order of a layer's renderers. A layer derives from this and from the container of its
/// tree.
class SceneLayer : public IDisplayObjectSceneLayer {
public:
    /// By `zIndex`.
    static int defaultSortFunction(const DisplayObjectRenderer& a, const DisplayObjectRenderer& b);
    /// By `zIndex`, then by `rendererOrder`.
    static int defaultRenderOrderSortFunction(const DisplayObjectRenderer& a, const DisplayObjectRenderer& b);

    /// From back to front, as of the last sort.
    const RendererList& rendererList() const { return _rendererList; }
    bool needSort() const { return _needSort; }

    const DrawOrderFunction& drawOrderFunction() const final { return _drawOrderFunction; }
    void setDrawOrderFunction(DrawOrderFunction function) final { _drawOrderFunction = std::move(function); }

    void markDirty() final { _needSort = true; }
    void onRender() override;
    /// Renderers that are equal in `zIndex` and `rendererOrder` keep their order.
    void updateOrder() override;
    void add(DisplayObjectRenderer& renderer) override;
    void remove(DisplayObjectRenderer& renderer) override;

protected:
    template <class Layer>
    static void describeLayer(ClassBuilder<Layer>& type)
    {
        type.template implements<IDisplayObjectSceneLayer>()
            .property("rendererList", &Layer::rendererList)
            .method("markDirty", &Layer::markDirty)
            .method("onRender", &Layer::onRender)
            .method("updateOrder", &Layer::updateOrder)
            .method("add", &Layer::add)
            .method("remove", &Layer::remove);
    }

    // What is done to the child that shows a renderer.

    virtual void addChildOf(DisplayObjectRenderer& renderer) = 0;
    virtual void removeChildOf(DisplayObjectRenderer& renderer) = 0;
    virtual void moveChildOf(DisplayObjectRenderer& renderer, int index) = 0;

private:
    RendererList _rendererList;
    DrawOrderFunction _drawOrderFunction = defaultSortFunction;
    bool _needSort = false;
};

} // namespace dve
