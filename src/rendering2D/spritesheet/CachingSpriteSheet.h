#pragma once

#include "gpu2D/spritesheet/SpriteContainerComponentG2D.h"
#include "rendering2D/spritesheet/CachedFramesData.h"

namespace dve {

/// What sheets that share their frames through a `FrameCache` do alike.
///
/// A sheet counts once toward the entry that it has taken, however often it builds. The entry goes when the
/// last sheet has given it back.
class CachingSpriteSheet : public SpriteContainerComponentG2D, public virtual ISpriteSheet {
public:
    bool cached() const final { return _cached; }
    /// Turning it off gives the entry back and drops the frames; turning it on counts from the next build.
    void setCached(bool cached) override;
    void releaseCache(bool onlyIfUnreferenced = true) final;
    Rectangle bounds() const final { return _bounds.value_or(Rectangle()); }

    void destroy() final;
    bool isDestroyed() const final { return _destroyed; }

    /// The entry under the sheet's key; null while caching is off.
    CachedFramesData* getCachedFrames() const;

protected:
    /// Destroys the entries that hold textures, and empties the cache.
    static void releaseTextureEntries(FrameCache& cache);

    virtual FrameCache& frameCache() const = 0;
    /// Empty for frames that cannot be told from those of other sheets, and so are not shared.
    virtual std::string getFramesCacheKey() const = 0;
    /// The part of `destroy` that lets go of what the frames were made from.
    virtual void releaseSource() = 0;

    /// Counts the sheet toward the entry, in place of the one that it held, and takes the entry's bounds.
    void takeEntry(Ref<CachedFramesData> entry);
    /// Stores a new entry under the sheet's key, and takes it.
    void setCachedFrames(const Ref<CachedFramesData>& entry);
    /// Takes newly made frames and their bounds: through the cache if the sheet shares them, else as its own.
    void keepFrames(const Ref<CachedFramesData>& made);
    /// Notes frames that are shared with no other sheet, in place of the entry or the frames held so far.
    /// They are disposed when the sheet is destroyed.
    void ownFrames(FrameList own);

    void onAdd() override { _destroyed = false; }
    void onRemove() override { destroy(); }
    void onAbandon() override { destroy(); }

    std::optional<Rectangle> _bounds;

private:
    void giveBackEntry();
    void onCacheReleased();

    Ref<CachedFramesData> _entry;
    /// The sheet's own key may have changed since it took the entry.
    std::string _entryKey;
    FrameList _ownFrames;
    bool _cached = true;
    bool _destroyed = false;
};

} // namespace dve
