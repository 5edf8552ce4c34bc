#pragma once

namespace quillmoor {

// The pages that the two share buttons of the game-over overlay open.
inline constexpr const char* firstShareAddress = "https://twitter.com/login";
inline constexpr const char* secondShareAddress = "https://www.facebook.com/login";

} // namespace quillmoor
