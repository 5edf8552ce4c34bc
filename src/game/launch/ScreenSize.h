#pragma once

#include <map>
#include <string>

namespace quillmoor {

/// The logical size of the stage.
struct ScreenSize {
    int width = 1920;
    int height = 1080;
};

/// The sizes that the game lays itself out for, by their names on the command line.
inline const std::map<std::string, ScreenSize> screenSizes = {
    {"1920x1080", {1920, 1080}},
    {"1280x720", {1280, 720}},
    {"800x480", {800, 480}},
};

} // namespace quillmoor
