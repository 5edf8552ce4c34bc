#pragma once

#include "engine/entity/IEntity.h"
#include "engine/serialization/FieldTarget.h"

namespace dve {

/// A field whose element names an entity or a component instead of holding a value. The target may be built
/// later, so the note can be tried again.
class ReferenceNote final : public Object {
    DVE_CLASS(ReferenceNote)

public:
    static bool isReference(const XmlNode& element);

    ReferenceNote(FieldTarget field, IEntity* currentEntity);

    /// Stores the target in the field if it exists by now.
    void tryResolve();
    /// Resolved, or of no more use because its owner or entity has gone.
    bool isSettled() const;
    /// As a fault of its file; only the first call says it.
    void reportMissing();

    /// A typed list reaches the reader as a copy. If this note fills an item of `copy`, it must store that
    /// in the list's own field again.
    void writeThrough(const Ref<Vector>& copy, const FieldTarget& listField);

private:
    /// None while the target does not exist.
    std::optional<Value> findTarget() const;
    IEntityComponent* findComponentOf(const IEntity* entity) const;
    std::string prefix() const;
    std::string whyMissing() const;
    void reportSuccess() const;
    bool targetIsLeftOut() const;

    FieldTarget _field;
    Name _nameReference;
    Name _componentReference;
    Name _componentName;
    std::string _objectReference;
    Weak<IEntity> _currentEntity;
    Ref<Vector> _listCopy;
    FieldTarget _listField;
    bool _hadEntity;
    bool _resolved = false;
    bool _reportedMissing = false;
};

} // namespace dve
