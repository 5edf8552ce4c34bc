#pragma once

#include "engine/core/levels/LevelEvent.h"
#include "engine/entity/IEntity.h"
#include "platform/display/Sprite.h"

namespace dve {
class Resource;
class ResourceEvent;
} // namespace dve

namespace quillmoor {

enum class Configuration {
    /// What players get: no log, profiler or console.
    Shipping,
    Development,
};

/// The main display object of a game: it brings the engine, the screens, the globals and the first level up.
class BaseGame : public dve::Sprite {
    DVE_CLASS(BaseGame)

public:
    explicit BaseGame(Configuration configuration = Configuration::Shipping);

    /// Needs the stage. Everything after it happens in reaction to the level manager's events.
    virtual void startUp();
    void loadLevel(int index = 0);

    /// The entity "Globals"; null until its descriptor has been read.
    dve::Ref<dve::IEntity> globalGameObject;

protected:
    virtual void registerTypes();
    virtual void onLevelLoaded(dve::LevelEvent& /*event*/) {}

private:
    void loadGlobals();
    void onGlobalObjectLoaded(dve::Resource& resource);
    /// The game ends when it has no first level to show.
    void loadLevelDescriptor();
    void onLevelsRead(dve::Resource& descriptor);
    void onFirstLevelLoaded(dve::LevelEvent& event);
    /// Whether a file that the level's things asked for is still on its way; then `checkFirstLevel` waits
    /// for it.
    bool awaitFilesOfFirstLevel();
    void onFileOfFirstLevelEnded(dve::ResourceEvent& event);
    /// The game ends when what the first level holds, or a file that it names, cannot be used.
    void checkFirstLevel();

    int _firstLevel = -1;
    bool _firstLevelChecked = false;
};

} // namespace quillmoor
