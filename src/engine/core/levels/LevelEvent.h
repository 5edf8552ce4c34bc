#pragma once

#include "foundation/events/Event.h"

namespace dve {

/// A step in the life of a level.
class LevelEvent final : public Event {
    DVE_CLASS(LevelEvent)

public:
    /// The level manager has started; the level is -1.
    static inline const Name READY_EVENT{"ready"};
    static inline const Name LEVEL_PRE_UNLOAD_EVENT{"levelPreUnload"};
    static inline const Name LEVEL_UNLOADED_EVENT{"levelUnloaded"};
    /// Every file has arrived or failed; the groups are not built yet.
    static inline const Name LEVEL_PRE_LOAD_EVENT{"levelPreLoad"};
    static inline const Name LEVEL_LOADED_EVENT{"levelLoaded"};
    /// One file failed; the level still completes.
    static inline const Name LEVEL_LOAD_FAILED_EVENT{"levelFailedLoad"};

    LevelEvent(Name type, int level, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable), level(level)
    {
    }

    int level;
};

} // namespace dve
