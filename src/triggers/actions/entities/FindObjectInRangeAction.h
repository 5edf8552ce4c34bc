#pragma once

#include "engine/core/objects/ObjectType.h"
#include "rendering2D/spatial/IMobileSpatialObject2D.h"
#include "triggers/actions/entities/FindObjectAction.h"

namespace dve {

/// Searches a circle around a spatial in every tick. It also publishes `foundSpatial` and
/// `foundSpatialDistance`, and its type need only be one of those in a mask. An alias alone finds any type.
class FindObjectInRangeAction : public FindObjectAction {
    DVE_CLASS(FindObjectInRangeAction)

public:
    static inline const Name MODE_CLOSESTSEARCH{"closest"};

    FindObjectInRangeAction() : FindObjectAction(ActionType::PERSISTANT) {}

    Value execute() override;
    void clearGlobalExpressionProperty() override;
    void destroy() override;

    /// The circle's centre. Its own entity is never found.
    Ref<PropertyReference> spatialReference;
    /// The circle's diameter: a literal or a path.
    Ref<PropertyReference> searchDistanceReference;
    bool sortByClosest = false;

private:
    void publish(const Candidate& candidate) const override;
    /// Null, with an error logged, while there is none that can be searched from.
    Ref<IMobileSpatialObject2D> searchingSpatial();
    const ObjectType* typeMask();
    void collectAround(const Ref<IMobileSpatialObject2D>& center);
    void noteFound(IEntity& found, IMobileSpatialObject2D& spatial, double distance);

    Weak<IMobileSpatialObject2D> _spatial;
    double _searchDistance = 100;
    Ref<ObjectType> _mask;
    Name _maskName;
    SpatialList _foundSpatials;
};

} // namespace dve
