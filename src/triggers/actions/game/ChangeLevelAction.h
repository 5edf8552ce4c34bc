#pragma once

#include "triggers/actions/BaseAction.h"

namespace dve {

/// Loads another level, or the current one anew. A level that does not exist stands for the first.
class ChangeLevelAction : public BaseAction {
    DVE_CLASS(ChangeLevelAction)

public:
    static constexpr int nextLevel = -1;
    static constexpr int previousLevel = -2;

    Value execute() override;

    int levelIndex = nextLevel;
    /// Also unloads what the two levels share.
    bool forceUnload = true;
};

} // namespace dve
