/*
 * Describes the three scrolling layers behind the game, each made by the same function from a
 * short description. A layer starts transparent, and a rule then hides it while the title page is
 * up and shows it otherwise. The sizes for medium and small screens replace the large one by rule.
 */
#include "game/content/scenery/Scenery.h"

namespace quillmoor {

namespace {

struct Background {
    const char* name;
    const char* image;
    double scrollSpeed;
    int zIndex;
    Point position = {};
    double rotation = 0;
    // The pictures are 2048 wide, so this makes them 1920 wide; 0.67 gives about 1372 for a screen
    // of 1280, and 0.391 about 801 for one of 800.
    Point largeScale = uniform(1920.0 / 2048);
    Point mediumScale = uniform(0.67);
    Point smallScale = uniform(0.391);
};

Template background(const Background& layer)
{
    Template entity(layer.name);
    entity.place({layer.position, {2048, 2048}, layer.rotation}, "Spatial");
    entity.scrollingPicture(layer.image, {layer.scrollSpeed, 0},
                            {.zIndex = layer.zIndex, .scale = layer.largeScale, .alpha = 0});
    entity.rule("HideOrShow").whenAll(titlePageUp()).then(hide()).otherwise(show());
    onMediumScreen(entity).then(scaleTo(layer.mediumScale));
    onSmallScreen(entity).then(scaleTo(layer.smallScale));
    return entity;
}

} // namespace

Templates backgrounds()
{
    // The z-index rises from sky to slope together with the speed, so the nearer layers cover the
    // farther ones and pass faster, which gives depth.
    return {background({.name = "BGSKY", .image = "SkySM.png", .scrollSpeed = -23, .zIndex = 0}),
            background({.name = "BGMountains", .image = "MountainsSM.png", .scrollSpeed = -40, .zIndex = 1}),
            background({.name = "BGSlope",
                        .image = "SlopeSM.png",
                        .scrollSpeed = -900,
                        .zIndex = 2,
                        .position = {14.3, -68.849},
                        .rotation = 5,
                        .largeScale = {0.977, 0.9},
                        .mediumScale = uniform(0.65),
                        .smallScale = {0.41, 0.445}})};
}

} // namespace quillmoor
