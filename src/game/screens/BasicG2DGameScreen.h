#pragma once

#include "foundation/markup/XmlNode.h"
#include "game/screens/IGameScreen.h"
#include "gpu2D/scene/SceneViewG2D.h"
#include "screens/BaseScreen.h"

namespace quillmoor {

/// The screen of one level: it makes the GPU scene view, and sets it up from the level file.
class BasicG2DGameScreen : public dve::BaseScreen, public IGameScreen {
    DVE_CLASS(BasicG2DGameScreen)

public:
    void loadLevel(int index) override;
    void setViewSize(double width, double height) override;
    void levelPreLoad(dve::LevelEvent& event) override;
    void levelLoadComplete(dve::LevelEvent& event) override;
    void levelUnLoaded(dve::LevelEvent&) override { clearScreen(); }
    void clearScreen() override;

    /// Sets a view up, and the screen size that expressions see, as the "defaultSceneView" of the level files
    /// read so far asks; without one, leaves them as they are.
    static void setUpView(const dve::Ref<dve::SceneViewG2D>& view);

    const LevelToSceneMap& levelToSceneMap() const override { return _levelToSceneMap; }
    void setLevelToSceneMap(LevelToSceneMap map) override { _levelToSceneMap = std::move(map); }
    dve::IEntity* sceneEntity() const override { return _sceneEntity.get(); }
    void setSceneEntity(dve::IEntity* entity) override { _sceneEntity = entity; }

    /// Made at the first pre-load, and kept for the run.
    dve::Ref<dve::SceneViewG2D> gameView;
    /// Lies in front of the scenes.
    dve::Ref<dve::GpuContainer> uiLayer = dve::makeRef<dve::GpuContainer>();

private:
    /// The length that the settings give a side of the view; a missing or empty one leaves it as it is, and
    /// one that no view can show is a fault of the file.
    static double sideFrom(const dve::XmlNode& settings, const char* side, double otherwise);
    void createView();
    void onRootCreated();

    LevelToSceneMap _levelToSceneMap;
    dve::Weak<dve::IEntity> _sceneEntity;
};

} // namespace quillmoor
