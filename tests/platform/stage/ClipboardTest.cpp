/*
 * Checks that text survives a round trip through SDL's clipboard, and that setting it throws once
 * SDL has quit.
 */
#include "platform/stage/Clipboard.h"

#include "foundation/Error.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace dve::test {
namespace {

TEST(SystemClipboard, HoldsTextWhileThereIsADisplayAndSaysWhenThereIsNone)
{
    // Made before video starts, so construction needs no display.
    SystemClipboard clipboard;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    clipboard.setText("añb\n");
    EXPECT_EQ(clipboard.text(), "añb\n");
    SDL_Quit();
    EXPECT_THROW(clipboard.setText("lost"), Error);
}

} // namespace
} // namespace dve::test
