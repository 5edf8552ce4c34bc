#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace dve {

/// The pattern of a shape or of a clip, from which any number of instances are made.
class ClipSymbol final : public Object {
    DVE_CLASS(ClipSymbol)

public:
    /// An instance of another symbol in one frame.
    struct Placement {
        Ref<const ClipSymbol> symbol;
        std::string name;
        Matrix matrix;
        double alpha = 1;
    };
    /// From back to front.
    using Frame = std::vector<Placement>;

    explicit ClipSymbol(std::string name) : name(std::move(name)) {}

    /// A new `Clip` at its first frame, or for a shape a `Sprite`.
    Ref<DisplayObject> instantiate() const;

    std::string name;
    /// What a shape shows.
    Graphics drawing;
    /// Empty for a shape.
    std::vector<Frame> frames;
    std::vector<ShadowFilter> filters;
    ColorTransform colorTransform;
};

} // namespace dve
