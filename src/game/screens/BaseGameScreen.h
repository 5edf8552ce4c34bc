#pragma once

#include "game/screens/BasicG2DGameScreen.h"

namespace quillmoor {

/// Keeps one screen for each level, and passes everything on to that of the current level.
class BaseGameScreen : public dve::BaseScreen, public IGameScreen {
    DVE_CLASS(BaseGameScreen)

public:
    BaseGameScreen();

    int currentLevel() const { return _currentLevel; }

    void onShow() override { levelScreen().onShow(); }
    void onHide() override { levelScreen().onHide(); }
    void onFrame(double deltaTime) override { levelScreen().onFrame(deltaTime); }
    void onTick(double deltaTime) override { levelScreen().onTick(deltaTime); }

    void loadLevel(int index) override { levelScreen().loadLevel(index); }
    void setViewSize(double width, double height) override { levelScreen().setViewSize(width, height); }
    void levelPreLoad(dve::LevelEvent& event) override;
    void levelLoadComplete(dve::LevelEvent& event) override { levelScreen().levelLoadComplete(event); }
    void levelUnLoaded(dve::LevelEvent& event) override;
    void clearScreen() override { levelScreen().clearScreen(); }

    const LevelToSceneMap& levelToSceneMap() const override { return _levelToSceneMap; }
    void setLevelToSceneMap(LevelToSceneMap map) override;
    dve::IEntity* sceneEntity() const override { return levelScreen().sceneEntity(); }
    void setSceneEntity(dve::IEntity* entity) override { levelScreen().setSceneEntity(entity); }

    /// By level index.
    const std::array<dve::Ref<BasicG2DGameScreen>, 1> levelScreenMap{dve::makeRef<BasicG2DGameScreen>()};
    /// The level's screen while it is on the display.
    dve::Ref<BasicG2DGameScreen> currentLevelScreen;

private:
    /// A level without a screen of its own uses the first one's.
    BasicG2DGameScreen& screenOf(int level) const;
    BasicG2DGameScreen& levelScreen() const { return screenOf(_currentLevel); }
    void onStageResize();

    int _currentLevel = 0;
    LevelToSceneMap _levelToSceneMap{{0, "Scene_478F8DE0-C350-D135-F9C9-937EDA04B1CB"}};
};

} // namespace quillmoor
