#pragma once

#include "engine/core/objects/IDVObject.h"

namespace dve {

class DVSet;

/// The base of named objects: it keeps them known to the name manager, their group and their sets.
class DVObject : public IDVObject {
    DVE_CLASS(DVObject)

public:
    const Text& name() const final { return _name; }
    const Text& alias() const final { return _alias; }
    DVGroup* owningGroup() const final { return _owningGroup.get(); }
    void setOwningGroup(DVGroup* group) final;

    void initialize(Text name = {}, Text alias = {}) override;
    void destroy() override;
    bool destroyed() const final { return _destroyed; }

    void changeName(Text name) override;
    void changeAlias(Text alias) final;

private:
    friend class DVSet;

    void rename(Text name, Text alias);
    bool isInSet(const DVSet* set) const;
    void noteInSet(DVSet* set);
    void noteOutOfSet(const DVSet* set);

    Text _name;
    Text _alias;
    Weak<DVGroup> _owningGroup;
    std::vector<Weak<DVSet>> _sets;
    bool _destroyed = false;
};

} // namespace dve
