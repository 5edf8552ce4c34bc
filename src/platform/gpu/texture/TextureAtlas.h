#pragma once

#include "platform/gpu/texture/Texture.h"

#include <map>

namespace dve {

/// Names for parts of one texture.
class TextureAtlas final : public Object {
public:
    explicit TextureAtlas(Ref<Texture> texture) : _texture(std::move(texture)) {}

    Texture& texture() const { return *_texture; }

    /// Replaces a region of the same name.
    void addRegion(std::string name, const TextureRegion& region) { _regions[std::move(name)] = region; }
    /// Null for an unknown name.
    const TextureRegion* getRegion(std::string_view name) const;
    /// A new view of the region; null for an unknown name.
    Ref<Texture> getTexture(std::string_view name) const;

    /// Disposes the texture that the atlas was made over.
    void dispose() { _texture->dispose(); }
    bool isDisposed() const { return _texture->isDisposed(); }

private:
    Ref<Texture> _texture;
    std::map<std::string, TextureRegion, std::less<>> _regions;
};

} // namespace dve
