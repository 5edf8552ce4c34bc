#pragma once

#include "engine/entity/EntityComponent.h"
#include "engine/resource/MP3Resource.h"

namespace dve {

/// Plays a sound whenever its entity dispatches a certain event. The sounds pass the sound manager by, so no
/// category, volume or limit applies.
class EventSoundTrigger : public EntityComponent {
    DVE_CLASS(EventSoundTrigger)

public:
    /// An `MP3Resource` for each event type. Later additions count from the entity's next reset.
    Ref<Dictionary> events = makeRef<Dictionary>();
    /// Played once, when the component is added, or at a later reset if it has only loaded by then.
    Ref<MP3Resource> startSound;

protected:
    void onAdd() override;
    void onRemove() override;
    void onReset() override;

private:
    void onEvent(Event& event);
    /// False when the sound has not loaded.
    bool play(const MP3Resource* resource) const;

    bool _playedStartSound = false;
    bool _scheduledReset = false;
};

} // namespace dve
