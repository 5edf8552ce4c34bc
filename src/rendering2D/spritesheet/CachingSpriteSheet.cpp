/*
 * Shares built frames between sheets through a cache of counted entries, and settles who frees
 * them. A sheet holds either one cache entry or a list of its own, and taking one lets go of the
 * other. The entry's `released` signal makes a sheet drop its frames when the cache is cleared
 * under it, and `destroy` ends both kinds of holding.
 */
#include "rendering2D/spritesheet/CachingSpriteSheet.h"

#include "platform/gpu/texture/Texture.h"

namespace dve {

namespace {

bool holdsTextures(const FrameList& frames)
{
    return !frames.empty() && frames.front().as<Texture>();
}

} // namespace

void CachingSpriteSheet::setCached(bool cached)
{
    if (std::exchange(_cached, cached) && !cached) {
        deleteFrames();
        giveBackEntry();
    }
}

CachedFramesData* CachingSpriteSheet::getCachedFrames() const
{
    const FrameCache& cache = frameCache();
    const auto found = _cached ? cache.find(getFramesCacheKey()) : cache.end();
    return found == cache.end() ? nullptr : found->second.get();
}

void CachingSpriteSheet::setCachedFrames(const Ref<CachedFramesData>& entry)
{
    // Stored before it is taken: `takeEntry` may give back the entry that was under this key, and
    // `giveBackEntry` then sees that the cache holds another one and leaves it there.
    frameCache()[getFramesCacheKey()] = entry;
    takeEntry(entry);
}

void CachingSpriteSheet::keepFrames(const Ref<CachedFramesData>& made)
{
    _bounds = made->bounds;
    if (_cached && !getFramesCacheKey().empty())
        setCachedFrames(made);
    else
        ownFrames(made->frames);
}

void CachingSpriteSheet::takeEntry(Ref<CachedFramesData> entry)
{
    _bounds = entry->bounds;
    if (entry == _entry)
        return;
    ownFrames({});
    ++entry->referenceCount;
    entry->released.addOnce({this, &CachingSpriteSheet::onCacheReleased});
    _entry = std::move(entry);
    _entryKey = getFramesCacheKey();
}

void CachingSpriteSheet::ownFrames(FrameList own)
{
    giveBackEntry();
    // The texture cache counts a view until it is disposed. A bitmap just goes with the last who shows it.
    if (const FrameList former = std::exchange(_ownFrames, std::move(own)); holdsTextures(former))
        disposeFrames(former);
}

void CachingSpriteSheet::giveBackEntry()
{
    const auto entry = std::exchange(_entry, nullptr);
    if (!entry)
        return;
    // The listener goes first, so that destroying the entry below does not call back into this
    // sheet.
    entry->released.removeAllOf(this);
    if (--entry->referenceCount > 0)
        return;
    if (const auto found = frameCache().find(_entryKey);
        found != frameCache().end() && found->second == entry)
        frameCache().erase(found);
    entry->destroy();
}

void CachingSpriteSheet::releaseCache(bool onlyIfUnreferenced)
{
    const Ref<CachedFramesData> entry = getCachedFrames();
    if (!entry || (onlyIfUnreferenced && entry->referenceCount > 0))
        return;
    // Erased before it is destroyed, so that a sheet which rebuilds in answer to the release does
    // not find the old entry again.
    frameCache().erase(getFramesCacheKey());
    entry->destroy();
}

void CachingSpriteSheet::releaseTextureEntries(FrameCache& cache)
{
    for (const auto& [key, entry] : std::exchange(cache, {}))
        if (holdsTextures(entry->frames))
            entry->destroy();
}

void CachingSpriteSheet::onCacheReleased()
{
    // Not counted down, since the whole entry is going; a later `giveBackEntry` finds nothing to
    // do.
    _entry = nullptr;
    deleteFrames();
    resetOwner();
}

void CachingSpriteSheet::destroy()
{
    if (std::exchange(_destroyed, true))
        return;
    deleteFrames();
    giveBackEntry();
    disposeFrames(std::exchange(_ownFrames, {}));
    _bounds.reset();
    releaseSource();
}

} // namespace dve
