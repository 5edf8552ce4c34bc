#pragma once

#include "engine/entity/IEntity.h"

namespace dve {

/// An entity's health is about to change.
class HealthEvent : public Event {
    DVE_CLASS(HealthEvent)

public:
    static inline const Name DIED{"HealthDead"};
    static inline const Name RESURRECTED{"HealthResurrected"};
    static inline const Name DAMAGED{"HealthDamaged"};
    static inline const Name HEALED{"HealthHealed"};

    HealthEvent(Name type, double delta, double amount, IEntity* originatingEntity, bool bubbles = false,
                bool cancelable = false)
        : Event(type, bubbles, cancelable), delta(delta), amount(amount), originatingEntity(originatingEntity)
    {
    }

    bool isDead() const { return amount == 0; }

    /// The new health less the old.
    double delta;
    /// The new health.
    double amount;
    Weak<IEntity> originatingEntity;
};

} // namespace dve
