/*
 * Stands between the engine and the screens of the levels. The constructor subscribes to stage
 * resizes and level events, and each is passed to the screen that belongs to the level. Loading a
 * level puts its screen on the display, and unloading takes it off again.
 */
#include "game/screens/BaseGameScreen.h"

#include "engine/DVE.h"
#include "engine/core/levels/LevelManager.h"
#include "platform/stage/Stage.h"

namespace quillmoor {

using namespace dve;

void BaseGameScreen::describe(ClassBuilder<BaseGameScreen>& type)
{
    type.named("BaseGameScreen")
        .extends<BaseScreen>()
        .implements<IGameScreen>()
        .property("currentLevel", &BaseGameScreen::currentLevel)
        .property("sceneEntity", &BaseGameScreen::sceneEntity, &BaseGameScreen::setSceneEntity);
}

BaseGameScreen::BaseGameScreen()
{
    DVE::mainStage().addEventListener(Event::RESIZE, {this, &BaseGameScreen::onStageResize});
    LevelManager& levels = DVE::levelManager();
    levels.addEventListener(LevelEvent::LEVEL_PRE_LOAD_EVENT, {this, &BaseGameScreen::levelPreLoad});
    levels.addEventListener(LevelEvent::LEVEL_LOADED_EVENT, {this, &BaseGameScreen::levelLoadComplete});
    levels.addEventListener(LevelEvent::LEVEL_UNLOADED_EVENT, {this, &BaseGameScreen::levelUnLoaded});
}

void BaseGameScreen::levelPreLoad(LevelEvent& event)
{
    removeChild(currentLevelScreen);
    // Must come before levelScreen(), which looks the screen up by this number.
    _currentLevel = event.level;
    currentLevelScreen = &levelScreen();
    // The level's screen starts with an empty map and finds its scene entity through it when
    // loading completes, so it needs the map by then.
    currentLevelScreen->setLevelToSceneMap(_levelToSceneMap);
    currentLevelScreen->levelPreLoad(event);
    // Index 0 puts it behind any other children.
    addChildAt(currentLevelScreen, 0);
}

void BaseGameScreen::levelUnLoaded(LevelEvent& event)
{
    screenOf(event.level).levelUnLoaded(event);
    removeChild(std::exchange(currentLevelScreen, nullptr));
}

void BaseGameScreen::setLevelToSceneMap(LevelToSceneMap map)
{
    _levelToSceneMap = map;
    levelScreen().setLevelToSceneMap(std::move(map));
}

BasicG2DGameScreen& BaseGameScreen::screenOf(int level) const
{
    // With a single screen in the map, the levels -1 and 1 both get the screen of level 0.
    return *levelScreenMap[level >= 0 && level < std::ssize(levelScreenMap) ? level : 0];
}

void BaseGameScreen::onStageResize()
{
    setViewSize(DVE::mainStage().stageWidth(), DVE::mainStage().stageHeight());
}

} // namespace quillmoor
