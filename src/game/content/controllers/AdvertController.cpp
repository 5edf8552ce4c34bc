/*
 * Builds a template that goes on running through a pause and hides the banner by separate rules
 * for the game's running, over and paused states.
 */
#include "game/content/controllers/Controllers.h"

namespace quillmoor {

Template advertController()
{
    Template adverts("AdsController", WhilePaused::Runs);
    placeMarker(adverts, {105.25, -47.3}, 0x33CC00, playField, 31).with("mouseEnabled", false);
    adverts.rule("BannerAdHide").whenAny(gameIs(gameRunning)).then(hideBanner());
    adverts.rule("HideBannerGameOver").whenAll(gameIs(gameOver)).then(hideBanner());
    adverts.rule("HideBannerPaused").whenAll(gameIs(gamePaused)).then(hideBanner());
    return adverts;
}

} // namespace quillmoor
