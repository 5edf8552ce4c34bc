/*
 * Finds the sheet for a renderer and fits that renderer to the frame about to be shown: the pivot
 * comes from the sheet's centre, the size from the frame. The lookup runs only while there is no
 * sheet, so one that was set directly takes precedence over the property.
 */
#include "rendering2D/renderers/SheetFrameSource.h"

#include "rendering2D/spatial/ISpatialObject2D.h"

namespace dve {

void SheetFrameSource::refreshSheet()
{
    if (IEntity* entity = _renderer.owner(); entity && _spriteSheetProperty && !_spriteSheet)
        setSpriteSheet(entity->getProperty(_spriteSheetProperty).as<ISpriteSheet>());
    if (_spriteSheet && _spriteSheet->isDestroyed())
        setSpriteSheet(nullptr);
}

double SheetFrameSource::direction() const
{
    if (!directionReference || !_renderer.owner())
        return 0;
    const Value degrees = _renderer.owner()->getProperty(directionReference);
    return degrees.isNumber() ? degrees.number() : 0;
}

void SheetFrameSource::followFrame(Point frameSize)
{
    _renderer.setRegistrationPoint(_spriteSheet->center());
    const std::optional<Point> formerSize = _renderer.size();
    if (!_overrideSizePerFrame || formerSize == frameSize)
        return;
    // The size is also written to its source if that spatial checks points with this renderer;
    // otherwise the next pull would bring the former size back.
    _renderer.setSize(frameSize);
    if (const Ref<IEntity> entity = _renderer.owner();
        entity && formerSize && isPointCheckerOfSizeSource(*entity))
        entity->setProperty(_renderer.sizeProperty, frameSize);
}

bool SheetFrameSource::isPointCheckerOfSizeSource(IEntity& entity)
{
    if (!_renderer.sizeProperty)
        return false;
    const std::string_view sizePath = _renderer.sizeProperty->property().str();
    // A path such as "@Spatial.size" gives "@Spatial"; one without a dot stays whole. The
    // reference is made anew only when this path changes.
    const std::string_view spatialPath = sizePath.substr(0, sizePath.rfind('.'));
    if (!_spatialReference || _spatialReference->property().str() != spatialPath)
        _spatialReference = makeRef<PropertyReference>(spatialPath);

    const Value source = entity.getProperty(_spatialReference);
    const auto* spatial = source.as<ISpatialObject2D>();
    return spatial && spatial->spriteForPointChecks() == &_renderer;
}

void SheetFrameSource::passPivotToSheet() const
{
    if (_spriteSheet)
        _spriteSheet->setCenter(_renderer.registrationPoint());
}

} // namespace dve
