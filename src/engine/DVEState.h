#pragma once

#include "engine/DVE.h"
#include "engine/VersionDetails.h"
#include "engine/core/objects/DVGroup.h"

namespace dve {

/// What the facade itself remembers; private to its source files.
struct DVE::State {
    Weak<DisplayObjectContainer> mainClass;
    VersionDetails versionDetails;
    bool started = false;
    Ref<DVGroup> rootGroup;
    Ref<DVGroup> currentGroup;
    Weak<IScene2D> scene;
    Weak<ISpatialManager2D> spatialManager;
    std::vector<std::string> stageQualities;
    Ref<DynamicObject> globals = makeRef<DynamicObject>();
};

} // namespace dve
