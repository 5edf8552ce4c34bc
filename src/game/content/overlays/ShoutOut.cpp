/*
 * Cheers a score of 65000 or more with a sound and a sliding banner. One rule per screen class
 * parks the banner above the screen, and another plays its path when the score is reached. The
 * path is a chain in which the end of one movement starts the next, and the last one hides the
 * banner.
 */
#include "game/content/overlays/Overlays.h"

namespace quillmoor {

namespace {

/// The banner slides from `start` to `rest`, bobs down to `low` and back, and leaves at the height `exitY`.
struct BannerPath {
    Point start;
    Point rest;
    Point low;
    double exitY;
};

void addCheer(Template& banner, Screen screen, const char* name, const BannerPath& path)
{
    const auto at = [](Point place) { return fmt::format("setPoint( {}, {} )", place.x, place.y); };
    // The chain is built from its end, because `then` needs the following action to exist already;
    // it plays as enter, bob, leave.
    const Action leave =
        slide(at({path.rest.x, path.exitY}), at({-2000, path.exitY}), 0.6).toCompletion().then(hide());
    const Action bob = slide(at(path.rest), at(path.low), 4).eased(Easing::SineInOut).pingPong().then(leave);
    const Action enter = slide(at(path.start), at(path.rest), 0.5).delayed(0.7).toCompletion().then(bob);

    onScreen(banner, screen, name)
        .whenAll(atLeast(score.path(), 65000))
        .then(playSound("HooRaaay.mp3"), show(), enter);
}

} // namespace

Template shoutOut()
{
    Template banner("ShoutOut");
    banner.place({{35, -333}, {1426, 140}});
    banner.sprite({atlasTwo, 2}, {.layer = lowerOverlay, .zIndex = 9, .scale = uniform(0.8), .alpha = 0});

    // The parking places equal the `start` points passed to `addCheer` below; if they differed,
    // the banner would jump when it enters.
    onScreen(banner, Screen::Large, "Logic_Position_Lrg").then(moveTo("setPoint( 35, -333)"));
    onScreen(banner, Screen::Medium, "Logic_Position_Med").then(moveTo("setPoint( 35, -350)"), scaleTo(0.5));
    onScreen(banner, Screen::Small, "Logic_Position_Small").then(moveTo("setPoint( 35, -350)"), scaleTo(0.4));

    addCheer(banner, Screen::Large, "Animate_Lrg", {{35, -333}, {35, 80}, {35, 115}, 80});
    addCheer(banner, Screen::Medium, "Animate_Med", {{35, -350}, {35, 80}, {35, 115}, 80});
    addCheer(banner, Screen::Small, "Animate_Small", {{35, -350}, {25, 40}, {25, 60}, 60});
    return banner;
}

} // namespace quillmoor
