#pragma once

#include "foundation/Runtime.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace dve {

/// The stage's display list as one picture, to be shown above the GPU stage.
///
/// Objects report nothing. Each call lists what shows, compares the list with the last one, and repaints the
/// area in which they differ.
class DisplayListLayer {
public:
    static DisplayListLayer& instance() { return Runtime::get<DisplayListLayer>(); }

    /// The stage-sized picture, brought up to date; null when nothing shows. It is always the same bitmap,
    /// and its revision changes only when something visible has changed.
    const BitmapData* picture();

    /// The whole pixels outside which the last picture is transparent.
    const Rectangle& shownArea() const { return _shownArea; }
    /// The whole pixels in which the last picture differs from the one before; all of them after a null.
    const Rectangle& changedArea() const { return _changedArea; }

private:
    /// One object's share of the picture. While two are equal, they paint the same pixels.
    struct Entry {
        Weak<const DisplayObject> object;
        DisplayObject::Revision revision;
        Matrix matrix;
        ColorTransform colors;
        Name blendMode;
        /// The nearest ancestor that is painted as a layer.
        const DisplayObject* layer;
        double alpha;
        Rectangle area;

        bool operator==(const Entry&) const = default;
    };

    /// What an object takes over from its ancestors.
    struct Inherited {
        Matrix matrix;
        double alpha = 1;
        const DisplayObject* layer = nullptr;
        Rectangle layerArea;
    };

    void list(const DisplayObject& object, Inherited inherited);
    Rectangle differingArea() const;

    std::vector<Entry> _entries;
    std::vector<Entry> _lastEntries;
    Ref<BitmapData> _picture = makeRef<BitmapData>(1, 1, true, 0);
    Rectangle _stageArea;
    Rectangle _shownArea;
    Rectangle _changedArea;
};

} // namespace dve
