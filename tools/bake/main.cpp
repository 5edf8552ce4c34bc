/*
 * Bakes the recipes in an art folder's recipes.json into asset files, by way of one drawing
 * library that the whole run shares. `main` passes the folders and the wanted names to
 * `bakeAssets`, which hands each chosen recipe to `bakeAsset`, where the recipe's "kind" decides
 * the encoder and the extension. Failures travel as exceptions up to `main`, which prints them and
 * returns 1.
 */
#include "Atlas.h"
#include "BitmapFont.h"
#include "GpuTexture.h"
#include "Mixer.h"
#include "Mp3.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <set>

namespace bake {
namespace {

using nlohmann::json;

Image renderWhole(const json& recipe, DrawingLibrary& drawings)
{
    return drawings.render(recipe.at("drawing"), {recipe.at("size").at(0), recipe.at("size").at(1)});
}

void bakeAsset(const json& recipe, const Path& art, DrawingLibrary& drawings, const Path& stem)
{
    const std::string kind = recipe.at("kind");
    if (kind == "atlas") {
        bakeAtlas(recipe, drawings, stem);
    } else if (kind == "picture") {
        // The extension is appended to the stem, not swapped in, so a name with a dot stays whole:
        // "a.b" becomes "a.b.png".
        renderWhole(recipe, drawings).savePng(stem.string() + ".png");
    } else if (kind == "texture") {
        writeFile(stem.string() + ".gtex", encodeGpuTexture(renderWhole(recipe, drawings)));
    } else if (kind == "font") {
        bakeBitmapFont(recipe, stem);
    } else if (kind == "sound") {
        writeFile(stem.string() + ".mp3",
                  encodeMp3(mix(readScore(art / recipe.at("score").get<std::string>()))));
    } else {
        throw std::runtime_error("no kind of asset is called " + kind);
    }
}

void bakeAssets(const Path& art, const Path& assets, const std::set<std::string>& only)
{
    const json recipes = json::parse(readFile(art / "recipes.json"));
    // Checked before the folder is made or anything is baked, so a misspelt name costs no partial
    // run.
    for (const std::string& name : only) {
        if (!recipes.contains(name)) {
            throw std::runtime_error("no asset is called " + name);
        }
    }
    DrawingLibrary drawings(art);
    std::filesystem::create_directories(assets);
    for (const auto& [name, recipe] : recipes.items()) {
        if (only.empty() || only.contains(name)) {
            fmt::print(stderr, "baking {}\n", name);
            // An exception here ends the loop: assets already written stay, and later ones are not
            // baked.
            bakeAsset(recipe, art, drawings, assets / name);
        }
    }
}

} // namespace
} // namespace bake

int main(int argc, char** argv)
{
    if (argc < 3) {
        fmt::print(stderr, "usage: bake ART_FOLDER ASSETS_FOLDER [ASSET...]\n");
        return 2;
    }
    try {
        // With just the two folders argc is 3, so the range is empty, which selects every recipe;
        // a name given twice is baked once.
        bake::bakeAssets(argv[1], argv[2], {argv + 3, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake: {}\n", error.what());
        return 1;
    }
}
