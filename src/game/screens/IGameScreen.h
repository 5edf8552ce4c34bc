#pragma once

#include "engine/core/levels/LevelEvent.h"
#include "engine/entity/IEntity.h"

#include <map>

namespace quillmoor {

/// From a level's index to the name of its scene entity.
using LevelToSceneMap = std::map<int, std::string>;

/// What a screen that shows a level can do beyond being an `IScreen`.
class IGameScreen {
    DVE_INTERFACE(IGameScreen, "IGameScreen")

public:
    virtual void loadLevel(int index) = 0;
    virtual void setViewSize(double width, double height) = 0;
    /// The level's files are there, and its groups are about to be built.
    virtual void levelPreLoad(dve::LevelEvent& event) = 0;
    virtual void levelLoadComplete(dve::LevelEvent& event) = 0;
    virtual void levelUnLoaded(dve::LevelEvent& event) = 0;
    /// Destroys what was spawned during play.
    virtual void clearScreen() = 0;

    virtual const LevelToSceneMap& levelToSceneMap() const = 0;
    virtual void setLevelToSceneMap(LevelToSceneMap map) = 0;
    virtual dve::IEntity* sceneEntity() const = 0;
    virtual void setSceneEntity(dve::IEntity* entity) = 0;
};

} // namespace quillmoor
