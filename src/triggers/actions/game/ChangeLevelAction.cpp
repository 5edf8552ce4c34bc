/*
 * Works out a level index, absolute or relative to the current level, and passes it to the level
 * manager.
 */
#include "triggers/actions/game/ChangeLevelAction.h"

#include "engine/DVE.h"
#include "engine/core/levels/LevelManager.h"

namespace dve {

void ChangeLevelAction::describe(ClassBuilder<ChangeLevelAction>& type)
{
    type.named("com.orvane.dve.triggers.actions.ChangeLevelAction")
        .extends<BaseAction>()
        .field("levelIndex", &ChangeLevelAction::levelIndex)
        .field("forceUnload", &ChangeLevelAction::forceUnload);
}

Value ChangeLevelAction::execute()
{
    LevelManager& levels = DVE::levelManager();
    int target = levelIndex;
    if (levelIndex == nextLevel)
        target = levels.currentLevel() + 1;
    else if (levelIndex == previousLevel)
        target = levels.currentLevel() - 1;
    // An index out of range becomes 0: with 5 levels, next from level 4 gives 5 and so loads 0,
    // and previous from level 0 gives -1 and also loads 0.
    levels.loadLevel(target >= 0 && target < levels.levelCount() ? target : 0, forceUnload);
    return {};
}

} // namespace dve
