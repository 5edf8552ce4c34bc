#pragma once

#include "gpu2D/renderers/DisplayObjectRendererG2D.h"
#include "platform/display/Sprite.h"
#include "rendering2D/AnySceneTest.h"

namespace dve::test {

/// Draws one renderer on a stage of 40 by 40 unless told otherwise, in its GPU form or as its twin of the
/// display list.
class OneRendererTest : public WithGl<EngineTest>, public SceneRig {
protected:
    explicit OneRendererTest(int width = 40, int height = 40) : SceneRig(width, height)
    {
        stage.addChild(_displayRoot);
    }

    /// The twin keeps out of the scene's layers, which take only GPU objects.
    void show(const std::string& type, const std::string& fields, std::string_view spatialFields = {})
    {
        const std::string layer = type.ends_with("G2D") ? "" : "<layerIndex>-1</layerIndex>";
        entity = spawn(type, layer + fields, spatialFields);
        frames(3);
    }

    template <class Renderer = DisplayObjectRendererG2D>
    Renderer& renderer()
    {
        return componentOf<Renderer>(entity, "Renderer");
    }

    Ref<BitmapData> nextPicture(double milliseconds = 1000.0 / Stage::frameRate)
    {
        frame(milliseconds);
        _displayRoot->removeChildren();
        if (DisplayObject* object = renderer().displayObject())
            _displayRoot->addChild(object);
        const Point origin = scene->transformWorldToScreen({});
        _displayRoot->setMatrix({.tx = origin.x, .ty = origin.y});
        return picture();
    }

    Ref<IEntity> entity;

private:
    Ref<Sprite> _displayRoot = makeRef<Sprite>();
};

/// Runs each test for both forms. The parameter is the end of the class's name.
class BothForms : public OneRendererTest, public testing::WithParamInterface<std::string> {
protected:
    static bool isGpu() { return !GetParam().empty(); }

    void show(const std::string& type, const std::string& fields, std::string_view spatialFields = {})
    {
        OneRendererTest::show(type + GetParam(), fields, spatialFields);
    }
};

} // namespace dve::test
