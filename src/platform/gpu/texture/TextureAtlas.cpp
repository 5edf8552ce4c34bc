/*
 * Looks up regions by name and cuts a new view on each request, so textures of the same name are
 * disposed separately.
 */
#include "platform/gpu/texture/TextureAtlas.h"

namespace dve {

const TextureRegion* TextureAtlas::getRegion(std::string_view name) const
{
    const auto found = _regions.find(name);
    return found == _regions.end() ? nullptr : &found->second;
}

Ref<Texture> TextureAtlas::getTexture(std::string_view name) const
{
    const TextureRegion* region = getRegion(name);
    return region ? _texture->view(*region) : nullptr;
}

} // namespace dve
