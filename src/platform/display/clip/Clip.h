#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/clip/ClipLibrary.h"

namespace dve {

/// A sprite whose children are those of one frame of its symbol. It never moves on by itself.
class Clip : public Sprite {
    DVE_CLASS(Clip)

public:
    /// Without a symbol, the clip has one empty frame.
    explicit Clip(Ref<const ClipSymbol> symbol = nullptr);

    const ClipSymbol* symbol() const { return _symbol.get(); }
    int totalFrames() const;
    /// Counted from 1.
    int currentFrame() const { return _currentFrame; }
    /// Shows a frame, which is brought into range. An instance that both frames place lives on, at its own
    /// frame; children that were added from outside stay, in front.
    void gotoAndStop(int frame);

    /// The symbols of the file whose root this clip is; null for any other clip.
    Ref<ClipLibrary> library;

private:
    struct Instance {
        const ClipSymbol::Placement* placement;
        Ref<DisplayObject> object;
    };

    Ref<const ClipSymbol> _symbol;
    std::vector<Instance> _instances;
    int _currentFrame = 0;
};

} // namespace dve
