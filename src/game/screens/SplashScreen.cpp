/*
 * Centres the launch picture on the stage and keeps it there through resizes until the
 * level-loaded event starts a one-second fade. The end of the fade pops the screen stack, and
 * hiding the screen runs close, which undoes the picture, the fade and the resize listener. The
 * flag for a loaded level outlives a close, so a later show can fade at once.
 */
#include "game/screens/SplashScreen.h"

#include "engine/DVE.h"
#include "engine/core/levels/LevelManager.h"
#include "game/EmbeddedResources.h"
#include "platform/display/ImageCodec.h"
#include "platform/stage/Stage.h"
#include "screens/ScreenManager.h"

namespace quillmoor {

using namespace dve;

void SplashScreen::describe(ClassBuilder<SplashScreen>& type)
{
    type.named("SplashScreen")
        .extends<BaseScreen>()
        .property("splashContainer", &SplashScreen::splashContainer);
}

void SplashScreen::onShow()
{
    DVE::levelManager().addEventListener(LevelEvent::LEVEL_LOADED_EVENT,
                                         {this, &SplashScreen::levelLoadComplete});
    DVE::mainStage().addEventListener(Event::RESIZE, {this, &SplashScreen::onStageResize});
    _picture = makeRef<Bitmap>(decodeImage(launchPictureFile()));
    addChild(_picture);
    onStageResize();

    // The level may have arrived while another screen covered this one.
    if (_levelHasLoaded)
        levelLoadComplete();
}

void SplashScreen::levelLoadComplete()
{
    constexpr double fadeSeconds = 1;
    _levelHasLoaded = true;
    // Without a picture the screen is closed and only the flag is kept. A second event does not
    // start a second fade.
    if (_picture && !_fade)
        _fade = makeRef<Tween>(nullptr, _picture, fadeSeconds, DynamicObject::of({{"alpha", 1}}),
                               DynamicObject::of({{"alpha", 0}}),
                               TweenOptions{.onComplete = {this, &SplashScreen::fadeOutCompleted}});
}

void SplashScreen::onStageResize()
{
    // A picture wider than the stage overhangs equally on both sides: 1000 on a stage of 800 gives
    // x = -100.
    _picture->setX((DVE::mainStage().stageWidth() - _picture->width()) / 2);
    _picture->setY((DVE::mainStage().stageHeight() - _picture->height()) / 2);
}

void SplashScreen::fadeOutCompleted()
{
    // Hiding the screen disposes the fade, so it is still the top one here.
    DVE::screenManager().pop();
}

void SplashScreen::close()
{
    // Goes before the picture does, since onStageResize needs one.
    DVE::mainStage().removeEventListener(Event::RESIZE, {this, &SplashScreen::onStageResize});
    removeChild(std::exchange(_picture, nullptr));
    if (const auto fade = std::exchange(_fade, nullptr))
        fade->dispose();
}

} // namespace quillmoor
