/*
 * Folds categories into one transform: a sound at volume 0.5 under categories at 0.5 and 0.8 comes
 * out at 0.2, or at 0 if one is muted.
 */
#include "sound/SoundCategory.h"

namespace dve {

SoundTransform
SoundCategory::applyCategoriesToTransform(bool muted, double pan, double volume,
                                          std::initializer_list<const SoundCategory*> categories)
{
    for (const SoundCategory* category : categories) {
        if (!category)
            continue;
        muted = muted || category->muted;
        volume *= category->transform.volume;
        pan += category->transform.pan;
    }
    return {muted ? 0 : volume, pan};
}

} // namespace dve
