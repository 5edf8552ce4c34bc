#pragma once

#include "game/content/GameTerms.h"

namespace quillmoor {

/// The title picture, its two touch zones and the how-to page.
Templates titlePage();
/// The pause button, the shade, the label, Resume and Quit.
Templates pauseOverlay();
/// The pause overlay's switches for the effects and the music.
Templates soundToggles();
/// The pause overlay's tips button and the page that it opens.
Templates tips();
/// The label and the four buttons that follow a run.
Templates gameOverOverlay();
/// The banner that cheers a very high score.
Template shoutOut();

/// Adds the rule by which an item of the pause overlay acts on a touch that begins while it can be seen.
void whenPressedInPause(Template& item, const std::string& ruleName, const Actions& actions);
/// Adds the rules of a button that acts on its release: it is hidden under the title page, waits at the
/// place `offScreen` meanwhile, and does nothing unless it is shown.
void whenReleasedWhileShown(Template& button, const std::string& ruleName, const std::string& offScreen,
                            const Actions& actions);
/// Holds a button off the screen, also against a slide that is still under way.
Action keepOffScreen(const std::string& place);

} // namespace quillmoor
