/*
 * Bakes the runs of frames in a recipe into one packed picture and a list that says where each
 * frame lies. A run is rendered frame by frame after any gap before it has been padded; then the
 * pictures are packed and the list is written. Names, pictures and positions share one index, so
 * their order must not change in between.
 */
#include "Atlas.h"

#include "Packer.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace bake {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

constexpr int atlasWidth = 2048;
constexpr Size fillerSize{2, 2};

struct Frames {
    std::vector<std::string> names;
    std::vector<Image> pictures;

    void add(const std::string& name, Image picture)
    {
        names.push_back(fmt::format("{:03}-{}.png", names.size(), name));
        pictures.push_back(std::move(picture));
    }
};

/// The game addresses frames by their place in the list, so gaps have to be filled.
void fillUpTo(Frames& frames, size_t index)
{
    // Runs have to come in ascending order. With 3 frames present, an index of 5 adds fillers 3
    // and 4, and an index of 2 throws.
    if (frames.names.size() > index) {
        throw std::runtime_error(fmt::format("frame {} is taken", index));
    }
    while (frames.names.size() < index) {
        frames.add("unused", Image(fillerSize));
    }
}

void addRun(Frames& frames, const json& run, DrawingLibrary& drawings)
{
    const std::string drawing = run.at("drawing");
    const Size size{run.at("size").at(0), run.at("size").at(1)};
    // Without a pivot the middle is taken in whole pixels: a width of 5 gives 2.
    const json pivot = run.value("pivot", json{size.width / 2, size.height / 2});
    const int count = run.value("count", 1);
    Parameters arguments = run.value("with", Parameters());
    fillUpTo(frames, run.at("at"));
    for (int frame = 0; frame < count; ++frame) {
        // Set after the recipe's own parameters, frame and phase replace any of the same name.
        // With 4 frames the phases are 0, 90, 180 and 270 degrees; 360 would repeat the first.
        arguments["frame"] = std::to_string(frame);
        arguments["phase"] = std::to_string(360.0 * frame / count);
        frames.add(drawing, drawings.render(drawing, size, {pivot.at(0), pivot.at(1)}, arguments));
    }
}

ordered_json describeFrame(const std::string& name, Position at, Size size)
{
    return {
        {"filename", name},
        {"frame", {{"x", at.x}, {"y", at.y}, {"w", size.width}, {"h", size.height}}},
        {"rotated", false},
        {"trimmed", false},
        {"spriteSourceSize", {{"x", 0}, {"y", 0}, {"w", size.width}, {"h", size.height}}},
        {"sourceSize", {{"w", size.width}, {"h", size.height}}},
    };
}

/// One frame to a line, so that a change reads well in a diff.
std::string frameList(const Frames& frames, const PackedSheet& sheet)
{
    std::vector<std::string> lines;
    for (size_t i = 0; i < frames.names.size(); ++i) {
        lines.push_back(describeFrame(frames.names[i], sheet.positions[i], frames.pictures[i].size()).dump());
    }
    // Doubled braces are how fmt writes single ones.
    return fmt::format("{{\"frames\":[\n{}\n]}}\n", fmt::join(lines, ",\n"));
}

} // namespace

void bakeAtlas(const json& recipe, DrawingLibrary& drawings, const Path& stem)
{
    Frames frames;
    for (const json& run : recipe.at("frames")) {
        addRun(frames, run, drawings);
    }
    const PackedSheet sheet = pack(frames.pictures, atlasWidth);
    sheet.image.savePng(stem.string() + ".png");
    writeFile(stem.string() + ".json", frameList(frames, sheet));
}

} // namespace bake
