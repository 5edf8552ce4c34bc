#pragma once

#include "animation/Tween.h"
#include "platform/display/Bitmap.h"
#include "screens/BaseScreen.h"

namespace quillmoor {

/// Shows the launch picture until the level has loaded, then fades out and leaves the screen stack.
class SplashScreen final : public dve::BaseScreen {
    DVE_CLASS(SplashScreen)

public:
    /// The picture; null while the screen is closed.
    dve::Bitmap* splashContainer() const { return _picture.get(); }

    void onShow() override;
    void onHide() override { close(); }

private:
    void levelLoadComplete();
    void onStageResize();
    void fadeOutCompleted();
    void close();

    dve::Ref<dve::Bitmap> _picture;
    dve::Ref<dve::Tween> _fade;
    bool _levelHasLoaded = false;
};

} // namespace quillmoor
