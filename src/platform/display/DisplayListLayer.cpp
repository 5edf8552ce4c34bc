/*
 * Keeps a picture of the stage up to date by repainting only where it changed. Each call to
 * picture walks the tree into a fresh list of entries, compares that with the previous list,
 * clears the differing area and draws the stage clipped to it.
 */
#include "platform/display/DisplayListLayer.h"

#include "platform/display/raster/TreePainter.h"
#include "platform/stage/Stage.h"

namespace dve {

const BitmapData* DisplayListLayer::picture()
{
    const Stage& stage = Stage::instance();
    _stageArea = {0, 0, static_cast<double>(stage.stageWidth()), static_cast<double>(stage.stageHeight())};
    _lastEntries.swap(_entries);
    _entries.clear();
    _shownArea = _changedArea = {};
    list(stage, {});

    if (_entries.empty()) {
        _picture->dispose();
        return nullptr;
    }
    // Fails after a dispose or a change of stage size, and then everything is repainted.
    if (_picture->rect() == _stageArea) {
        _changedArea = differingArea();
        _picture->fillRect(_changedArea, 0);
    } else {
        _changedArea = _stageArea;
        _picture->reset(stage.stageWidth(), stage.stageHeight());
    }
    _picture->draw(stage, {stage.matrix(), stage.colorTransform(), stage.blendMode(), _changedArea});
    return _picture.get();
}

void DisplayListLayer::list(const DisplayObject& object, Inherited inherited)
{
    const ColorTransform& colors = object.colorTransform();
    // Other transforms are left out, as an alpha offset can make even a multiplier of 0 visible.
    if (colors.onlyFades())
        inherited.alpha *= std::min(colors.alphaMultiplier, 1.0);
    inherited.matrix = object.matrix().then(inherited.matrix);
    // Skips the descendants too. The negated comparison also catches NaN.
    if (!object.visible() || !(inherited.alpha > 0) || !inherited.matrix.isInvertible())
        return;

    const bool isLayer = TreePainter::needsLayer(object, colors, object.blendMode());
    Rectangle area = isLayer ? TreePainter::treeArea(object, inherited.matrix)
                             : TreePainter::contentArea(object, inherited.matrix);
    // A layer's filters can carry a change to any of its pixels.
    if (inherited.layer && !area.isEmpty())
        area = inherited.layerArea;
    area = _stageArea.intersection(area);
    if (!area.isEmpty()) {
        _entries.push_back({&object, object.revision(), inherited.matrix, colors, object.blendMode(),
                            inherited.layer, inherited.alpha, area});
        _shownArea = _shownArea.united(area);
    }

    // Descendants with content of their own now count as covering the whole layer; if its area is
    // empty, they get no entry.
    if (isLayer) {
        inherited.layer = &object;
        inherited.layerArea = area;
    }
    for (const auto& child : object.childObjects())
        list(*child, inherited);
}

Rectangle DisplayListLayer::differingArea() const
{
    // Trimming both equal ends keeps an insertion cheap: when A B C becomes A X B C, only the area
    // of X is left.
    const auto [entry, lastEntry] = std::ranges::mismatch(_entries, _lastEntries);
    std::span now(entry, _entries.end());
    std::span before(lastEntry, _lastEntries.end());
    while (!now.empty() && !before.empty() && now.back() == before.back()) {
        now = now.first(now.size() - 1);
        before = before.first(before.size() - 1);
    }

    Rectangle area;
    for (std::size_t index = 0; index < std::max(now.size(), before.size()); ++index) {
        if (index < now.size() && index < before.size() && now[index] == before[index])
            continue;
        // Both areas count, because a moved object has to vanish from its old place as well.
        for (const auto& entries : {now, before})
            if (index < entries.size())
                area = area.united(entries[index].area);
    }
    return area;
}

} // namespace dve
