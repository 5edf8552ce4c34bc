#pragma once

#include "engine/entity/EntityComponent.h"

namespace dve {

/// A health value that takes damage, and reports its changes as `HealthEvent`s on the entity.
class HealthComponent : public EntityComponent {
    DVE_CLASS(HealthComponent)

public:
    double health() const { return _health; }
    /// Kept within 0 and `maxHealth`. Listeners still read the former health.
    void setHealth(double health);
    /// A negative amount heals.
    void damage(double amount, const Text& damageType = {}, IEntity* originator = nullptr);

    /// In virtual milliseconds.
    double timeSinceLastDamage() const;
    /// Falls from the strength of the latest hit to 0; for a flash, say.
    double lastDamageFade() const;
    double amountOfDamage() const { return maxHealth - _health; }
    bool isDead() const { return _health <= 0; }

    /// Also the health with which the component starts.
    double maxHealth = 100;
    bool destroyOnDeath = true;
    /// A factor for each type of damage.
    Ref<Dictionary> damageModifier = makeRef<Dictionary>();
    /// The strength of the latest hit: 1 for a quarter of the remaining health, or more.
    double damageMagnitude = 1;
    /// In milliseconds.
    double lastDamageTimeFade = 200;

protected:
    void onAdd() override;

private:
    void announce(double before, double after) const;

    double _health = 100;
    double _timeOfLastDamage = 0;
    /// Set only while `damage` runs.
    Weak<IEntity> _originator;
};

} // namespace dve
