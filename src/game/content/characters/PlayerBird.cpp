#include "game/content/characters/Bird.h"
#include "game/content/characters/Characters.h"

namespace quillmoor {

Template playerBird()
{
    Template bird = birdTemplate({
        .name = "BirdRed",
        .firstFrame = 30,
        .zIndex = 8,
        .start = {-176.05, 400.5},
        .alpha = 1,
        .outline = {{-20, 15}, {-34, -12}, {-33, -50}, {-7, -80}, {31, -54}, {34, -12}, {28, 16}},
        .outlineScale = 1,
        .home = {950, 690},
        .bands = {{310, 115}, {195, 65}, {115, 40}},
        .harmlessUnlessRiding = {"Monster"},
        .snowballsFromEgg = 3,
        .cheersForEggs = true,
    });
    followRuns(bird);

    // The flag is never cleared: the birds go on easing towards where the finger last was.
    bird.property("isTouching", 0);
    bird.rule("Logic_TouchDown").whenAll(anyTouchHeld()).then(set("@Properties.isTouching", 1));
    addSteering(bird, "Logic_TouchEffect", "@Properties.isTouching", 0.1, 0.09);

    // These rules stand still during a pause, so they never see it and the bird enters once a run. Only the
    // end of the run can cut the entry, and it must: run to completion, an entry cut short by Quit went on
    // under the bird's death, pulled the bird of the next run back onto the slope as that run began, and
    // let it take the points of a flake before the run had started.
    const auto whenRunStarts = [&](Screen screen, const char* name) {
        return onScreen(bird, screen, name).whenAll(gameIs(gameRunning));
    };
    whenRunStarts(Screen::Large, "Logic_EnterScene").then(rideHome("setPoint(-146, 445)", 2.6));
    whenRunStarts(Screen::Medium, "Logic_Scale_MED")
        .then(scaleBirdTo(0.55), setHome({600, 465}), rideHome("setPoint(-146,  445 )", 2.6));
    whenRunStarts(Screen::Small, "Logic_Scale_Small")
        .then(setHome({395, 300}), scaleBirdTo(0.4),
              rideHome("setPoint(-146,  250 )", 3).eased(Easing::SineIn));
    return bird;
}

} // namespace quillmoor
