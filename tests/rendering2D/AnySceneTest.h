#pragma once

#include "rendering2D/displayScene/SceneView.h"
#include "support/EngineTest.h"
#include "support/GlTest.h"
#include "support/SceneRig.h"

namespace dve::test {

/// A stage of 40 by 40 with a scene of any kind, into which `SceneRig::spawn` puts its renderers.
class AnySceneTest : public WithGl<EngineTest> {
protected:
    /// With the origin at the top left, unless the fields say otherwise.
    void startScene(std::string_view type,
                    std::string_view fields = "<sceneAlignment>TOP_LEFT</sceneAlignment>")
    {
        if (type.ends_with("G2D")) {
            scene = gpu.emplace().scene;
            return;
        }
        stage.setStageSize(40, 40);
        sceneView = makeRef<SceneView>();
        const auto entity = build(fmt::format(R"(<entity name="Scene"><component type="{}" name="Scene0">
            <sceneViewName>SceneView</sceneViewName>{}</component></entity>)",
                                              type, fields));
        scene = &componentOf<BaseScene>(entity, "Scene0");
    }

    /// Late enough for files to have loaded.
    Ref<BitmapData> settledPicture()
    {
        ticks(3);
        return picture();
    }

    std::optional<SceneRig> gpu;
    Ref<SceneView> sceneView;
    Ref<BaseScene> scene;
};

/// Runs each test on the display list and on the GPU. The parameter is the end of the classes' names.
class EitherTreeTest : public AnySceneTest, public testing::WithParamInterface<std::string> {
protected:
    EitherTreeTest() { startScene("DisplayObjectScene" + GetParam()); }

    /// An entity whose renderer shows the frames of a sheet, at (20, 20).
    static Ref<IEntity> spawnSheet(const std::string& sheetType, std::string_view fields)
    {
        return SceneRig::spawn("SpriteSheetRenderer" + GetParam(),
                               R"(<smoothing>false</smoothing><spriteSheet componentName="SpriteSheet"/>)",
                               pointXml("position", 20, 20),
                               fmt::format(R"(<component type="{}{}" name="SpriteSheet">{}</component>)",
                                           sheetType, GetParam(), fields));
    }
};

inline std::string treeName(const testing::TestParamInfo<std::string>& form)
{
    return form.param.empty() ? "DisplayList" : "Gpu";
}

/// Runs a suite whose parameter is the end of the classes' names on both trees, named after the tree.
#define TEST_BOTH_FORMS(Suite) INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values("", "G2D"), treeName)

} // namespace dve::test
