#pragma once

#include "rendering2D/clips/CachedFramesDataClip.h"

namespace dve {

/// Shared frames of a clip that are views of textures.
class CachedFramesDataClipG2D final : public CachedFramesDataClip {
    DVE_CLASS(CachedFramesDataClipG2D)

public:
    using CachedFramesDataClip::CachedFramesDataClip;
};

} // namespace dve
