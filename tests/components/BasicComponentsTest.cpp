/*
 * Drives health, event sound and spawner components on an entity built from markup, and checks
 * them by what they send, play or create. The health tests gather four event types into one text,
 * so a comparison covers order, amounts and originator at once. The sound test counts playing
 * channels around each step, and the spawner test reads properties of the newest entity in the
 * current group.
 */
#include "components/basic/EventSoundTrigger.h"
#include "components/basic/HealthComponent.h"
#include "components/basic/HealthEvent.h"
#include "engine/core/objects/DVGroup.h"
#include "support/RulesTest.h"
#include "support/SoundFiles.h"

namespace dve::test {
namespace {

using namespace markup;

class HealthTest : public RulesTest {
protected:
    // All four listeners write to the same string, which keeps the order between different event
    // types visible.
    HealthTest()
    {
        buildSubject(component("HealthComponent", "Health"));
        health = subject->lookupComponentByType<HealthComponent>();
        for (const Name type :
             {HealthEvent::DAMAGED, HealthEvent::DIED, HealthEvent::HEALED, HealthEvent::RESURRECTED})
            subject->eventDispatcher().addEventListener(type, [this](Event& event) {
                // The cast to a reference throws if an event of one of these types is not a
                // HealthEvent, so the class is checked too.
                const auto& change = dynamic_cast<HealthEvent&>(event);
                _events += fmt::format("{} {} {}{}; ", event.type(), change.delta, change.amount,
                                       change.originatingEntity ? " by one" : "");
            });
    }

    // Taking the text also empties it, so each expectation sees only what was sent since the last
    // one.
    std::string takeEvents() { return std::exchange(_events, {}); }

    Ref<HealthComponent> health;

private:
    std::string _events;
};

TEST_F(HealthTest, EachChangeSendsItsEventsAndDeathEndsTheEntity)
{
    // Health reaches 0 in the third step, and the later steps need the entity alive.
    health->destroyOnDeath = false;
    // The delta is the change that took effect, not the one asked for. From 70, a value of -5
    // stops at 0 and reports -70; from 50, a value of 500 stops at 100 and reports 50. Setting 70
    // twice sends nothing the second time.
    const std::pair<double, const char*> steps[] = {{70, "HealthDamaged -30 70; "},
                                                    {70, ""},
                                                    {-5, "HealthDamaged -70 0; HealthDead -70 0; "},
                                                    {50, "HealthResurrected 50 50; "},
                                                    {500, "HealthHealed 50 100; "}};
    for (const auto& [value, events] : steps) {
        health->setHealth(value);
        EXPECT_EQ(takeEvents(), events);
    }
    health->destroyOnDeath = true;
    // A hit of 150 on 100 points reports -100. The entity passed last becomes the originator,
    // which the listener prints as "by one".
    health->damage(150, {}, newEntity().get());
    EXPECT_EQ(takeEvents(), "HealthDamaged -100 0 by one; HealthDead -100 0 by one; ");
    EXPECT_TRUE(subject->destroyed());
}

TEST_F(HealthTest, AListenerMayDestroyTheEntityFirst)
{
    // The entity is gone once the damage has been announced, so no HealthDead may follow although
    // the health is 0.
    subject->eventDispatcher().addEventListener(HealthEvent::DAMAGED, [&] { subject->destroy(); });
    health->damage(150);
    EXPECT_EQ(takeEvents(), "HealthDamaged -100 0; ");
}

TEST_F(HealthTest, AHitFadesAndHealingDoesNotBringItBack)
{
    EXPECT_EQ(health->lastDamageFade(), 0);
    health->damage(12.5);
    // Both 0.5 and 0.25 are exact in binary, so plain equality is enough here.
    EXPECT_EQ(health->lastDamageFade(), 0.5);
    loop().seek(100);
    EXPECT_EQ(health->lastDamageFade(), 0.25);
    // Negative damage heals. It must not start a new fade, and the old one ends at 0 rather than
    // below it.
    health->damage(-10);
    loop().seek(5000);
    EXPECT_EQ(health->lastDamageFade(), 0);
}

using BasicComponentsTest = RulesTest;

TEST_F(BasicComponentsTest, EventSoundsPlayOnceLoadedAndLateEntriesCountAfterAWhile)
{
    assets.serve("tone.mp3", toneMp3());
    buildSubject(component("EventSoundTrigger", "Sounds", "<events><fire filename='tone.mp3'/></events>"));
    const Ref sounds = subject->lookupComponentByType<EventSoundTrigger>();
    // The start sound and the late entry reuse the resource loaded for fire, so one served file
    // covers all three.
    sounds->startSound = get("@Sounds.events.fire").as<MP3Resource>();
    sounds->events->setMember("late", sounds->startSound);
    // Measures the difference in playing channels, so sounds still running from earlier steps do
    // not count.
    const auto soundsStartedBy = [&](const auto& step) {
        const int before = audio.playingChannels();
        step();
        return audio.playingChannels() - before;
    };
    const auto send = [&](Name type) {
        return soundsStartedBy([&] { subject->eventDispatcher().dispatchEventWith(type); });
    };

    EXPECT_EQ(send("fire"), 0);
    ticks(3);
    // Three ticks are too early for an entry added after the build. Two more start the start sound
    // and make the late entry count.
    EXPECT_EQ(send("late"), 0);
    EXPECT_EQ(soundsStartedBy([&] { ticks(2); }), 1) << "the start sound";
    EXPECT_EQ(send("late"), 1);
    // A reset must not play the start sound again, yet the event sounds go on working after it.
    EXPECT_EQ(soundsStartedBy([&] { subject->reset(); }), 0);
    EXPECT_EQ(send("fire"), 1);
    subject->removeComponent(sounds);
    EXPECT_EQ(send("fire"), 0);
}

TEST_F(BasicComponentsTest, ASpawnerHandsOnPositionAndDirection)
{
    // The template's own position is the text home, which later shows whether a spawn has
    // overwritten it.
    define("<template name='Shot'>" + component("DataComponent", "Data", "<at>home</at><speed/><angle/>") +
           "</template>");
    buildSubject(
        component("SpawnerComponent", "Spawner",
                  field("copyPositionRef", "@Data.at") + field("copyDirectionRef", "@Data.x") +
                      field("destPositionRef", "@Data.at") + field("destVelocityRef", "@Data.speed") +
                      field("destDirectionRef", "@Data.angle") + field("positionOffset", "<x>5</x>")),
        typed("at", "Point", "<x>10</x><y>20</y>"));
    // The new entity is found as the last one of the current group, so the result means something
    // only if the spawn succeeded. The two failing calls below ignore it.
    const auto spawn = [&]() -> Ref<IEntity> {
        get("@Spawner.createNewInstance").as<Function>()->call(nullptr, {});
        return DVE::currentGroup()->getItem(DVE::currentGroup()->length() - 1)->asEntity();
    };
    spawn();
    expectProblems("There needs to be a template name set");
    set("@Spawner.templateName", "Unknown");
    spawn();
    expectProblems("Unknown", "Fatal Error - The template specified could not be spawned!");

    set("@Spawner.templateName", "Shot");
    // Pairs a direction with the expected velocity: 0 gives (0, 150) and 90 gives (-150, 0). The
    // directions 40 and 320 give no velocity, though the angle is still handed on.
    const std::pair<double, Point> cases[] = {{0, {0, 150}},    {40, {}},        {90, {-150, 0}},
                                              {180, {0, -150}}, {270, {150, 0}}, {320, {}}};
    for (const auto& [direction, velocity] : cases) {
        set("@Data.x", direction);
        const auto shot = spawn();
        // The subject stands at (10, 20) and the offset is 5 in x alone, which makes (15, 20).
        EXPECT_EQ(get(shot, "@Data.at").asPoint(), (Point{15, 20}));
        EXPECT_EQ(get(shot, "@Data.speed").asPoint(), velocity) << direction;
        EXPECT_EQ(get(shot, "@Data.angle"), Value(direction));
    }
    set("@Data.at", nullptr);
    // With no position to copy, the spawned entity keeps the one from its template.
    EXPECT_EQ(get(spawn(), "@Data.at"), Value("home"));
}

} // namespace
} // namespace dve::test
