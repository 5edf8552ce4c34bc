#pragma once

#include "engine/resource/bundle/ResourceBundle.h"

namespace quillmoor {

/// The bytes of assets/Default-Landscape.png, which the build compiles into the program.
dve::ByteSpan launchPictureFile();

/// The files that the program carries within itself: only the launch picture, which must show at once.
class EmbeddedResources final : public dve::ResourceBundle {
public:
    EmbeddedResources()
        : ResourceBundle(
              {{"splashClass", "/Default-Landscape.png", dve::EmbeddedAsset::ofBytes(launchPictureFile())}})
    {
    }
};

} // namespace quillmoor
