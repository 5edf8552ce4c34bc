#pragma once

#include "rendering2D/spatial/ISpatialObject2D.h"
#include "triggers/actions/ParentAction.h"

namespace dve {

/// Finds entities by alias and object type, and runs its child with each one, or with one at random, in
/// `Game.CurrentActionData.foundEntity`.
class FindObjectAction : public ParentAction {
    DVE_CLASS(FindObjectAction)

public:
    static inline const Name MODE_FOREACHSEARCH{"forEach"};
    static inline const Name MODE_RANDOMSEARCH{"random"};

    using ParentAction::ParentAction;

    Value execute() override;
    void updateGlobalExpressionProperty() override;
    void clearGlobalExpressionProperty() override;
    void stop() override;
    void destroy() override;

    Name searchMode = MODE_FOREACHSEARCH;
    Name entityAliasName;
    /// The one type in the mask of one of the entity's mobile spatials.
    Name objectTypeName;

protected:
    struct Candidate {
        Weak<IEntity> entity;
        /// For a search by distance: the entity's nearest spatial.
        Weak<ISpatialObject2D> spatialFound = nullptr;
        double spatialDistance = 0;
    };

    bool hasCriteria() const { return !entityAliasName.empty() || !objectTypeName.empty(); }
    /// Runs the child for the candidates that `searchMode` picks.
    void visitCandidates();
    /// Skips a candidate that an earlier run of the child has destroyed.
    void visit(Candidate candidate);
    virtual void publish(const Candidate& candidate) const;

    std::vector<Candidate> similarObjects;

private:
    void collectByAlias();
    void collectNamed();
    void consider(IDVObject* object);
};

} // namespace dve
