#pragma once

#include "drive/GameRig.h"
#include "foundation/markup/XmlNode.h"
#include "platform/stage/OffscreenView.h"

#include <set>

namespace quillmoor::test {

/// Carries out the commands of a script on a started game (docs/driver.md).
class Driver {
public:
    explicit Driver(GameRig& rig) : _rig(rig) {}

    /// A line that fails, or during which an error escapes a frame, throws.
    void run(std::string_view line);

    /// Throws if an error has escaped a frame or an input event, or the game has failed.
    static void requireNoEscapedError();

private:
    /// What is left of a line, taken from the front.
    class Words;

    void frames(Words& words);
    void ticks(Words& words);
    void touch(Words& words);
    void eval(Words& words);
    void get(Words& words);
    void set(Words& words);
    void expect(Words& words);
    void until(Words& words);
    void load(Words& words);
    void screenshot(Words& words);

    void step(double milliseconds = 1000.0 / dve::Stage::frameRate);
    /// How many reports the game has said so far, on standard error or, in the developer's build, in the log.
    static std::size_t reportsSoFar();
    /// The file's document; a file that is not well-formed is named as the script gave it.
    dve::XmlNode parseLevelFile(const std::string& file) const;
    /// Where the file is: a relative path is looked for in the current folder first, and then among the
    /// assets.
    std::filesystem::path levelFilePath(const std::filesystem::path& file) const;

    GameRig& _rig;
    std::set<std::string> _loadedFiles;
    /// Made for the first screenshot, so that other scripts need no GL.
    std::optional<dve::OffscreenView> _view;
};

} // namespace quillmoor::test
