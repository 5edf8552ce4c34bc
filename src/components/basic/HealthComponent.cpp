/*
 * Holds a health value between 0 and a maximum and tells the entity of a change before storing it.
 * Damage is scaled by its type, its strength and time are noted for the fade, and the result goes
 * through the same setter as direct changes. At zero health that setter can also destroy the
 * owner.
 */
#include "components/basic/HealthComponent.h"

#include "components/basic/HealthEvent.h"
#include "engine/DVE.h"
#include "engine/DVUtil.h"
#include "engine/core/loop/ProcessManager.h"
#include "foundation/Scope.h"

namespace dve {

namespace {

/// Within 0 and 1; the NaN of 0 / 0 counts as 0.
double fraction(double part, double whole)
{
    // A positive part over a zero whole gives infinity, which fmin cuts to 1.
    return std::fmin(std::fmax(part / whole, 0), 1);
}

} // namespace

void HealthComponent::describe(ClassBuilder<HealthComponent>& type)
{
    using Self = HealthComponent;
    type.named("com.dorvik.components.basic.HealthComponent")
        .extends<EntityComponent>()
        .field("maxHealth", &Self::maxHealth)
        .field("destroyOnDeath", &Self::destroyOnDeath)
        .field("damageModifier", &Self::damageModifier)
        .field("damageMagnitude", &Self::damageMagnitude)
        .field("lastDamageTimeFade", &Self::lastDamageTimeFade)
        .property("health", &Self::health, &Self::setHealth)
        .property("timeSinceLastDamage", &Self::timeSinceLastDamage)
        .property("lastDamageFade", &Self::lastDamageFade)
        .property("amountOfDamage", &Self::amountOfDamage)
        .property("isDead", &Self::isDead)
        .method("damage", &Self::damage, {nullptr, nullptr});
}

void HealthComponent::setHealth(double health)
{
    // A listener or the destruction below may release the last other reference to this component.
    const Ref<Object> keepAlive = this;
    health = DVUtil::clamp(health, 0, maxHealth);
    announce(_health, health);
    _health = health;
    if (destroyOnDeath && isDead() && owner())
        owner()->destroy();
}

void HealthComponent::damage(double amount, const Text& damageType, IEntity* originator)
{
    const Ref<Object> keepAlive = this;
    const ScopedValue blame(_originator, originator);
    // A type without an entry leaves the amount as it is; a factor of 0.5 turns 20 into 10.
    if (damageModifier && !damageType.empty())
        if (const Value* factor = damageModifier->members().find(damageType.toName()))
            amount *= factor->toNumber();
    // Measured before the health falls: with 80 left, a hit of 10 gives 10 * 4 / 80 = 0.5. Healing
    // gives 0.
    damageMagnitude = fraction(amount * 4, _health);
    _timeOfLastDamage = DVE::processManager().virtualTime();
    setHealth(_health - amount);
}

double HealthComponent::timeSinceLastDamage() const
{
    return DVE::processManager().virtualTime() - _timeOfLastDamage;
}

double HealthComponent::lastDamageFade() const
{
    // With a fade of 200 and a magnitude of 0.5, 50 ms after the hit this is 150 / 200 * 0.5 =
    // 0.375.
    return DVUtil::clamp(fraction(lastDamageTimeFade - timeSinceLastDamage(), lastDamageTimeFade) *
                         damageMagnitude);
}

void HealthComponent::onAdd()
{
    _health = maxHealth;
    _timeOfLastDamage = -1000;
}

void HealthComponent::announce(double before, double after) const
{
    // Going from 30 to 0 sends DAMAGED, then DIED. Going from 0 to 50 sends only RESURRECTED,
    // since HEALED needs health above 0 beforehand.
    const std::pair<Name, bool> events[] = {{HealthEvent::DAMAGED, after < before},
                                            {HealthEvent::DIED, before > 0 && after == 0},
                                            {HealthEvent::RESURRECTED, before == 0 && after > 0},
                                            {HealthEvent::HEALED, before > 0 && after > before}};
    // The owner is asked for each time, because a listener may destroy it.
    for (const auto& [type, happens] : events)
        if (const Ref<IEntity> entity = happens ? owner() : nullptr)
            entity->eventDispatcher().dispatchEvent(
                makeRef<HealthEvent>(type, after - before, after, _originator.get()));
}

} // namespace dve
