#pragma once

#include "engine/core/objects/DVObject.h"

namespace dve {

/// Lists objects without owning them; an object can be in any number of sets.
class DVSet final : public DVObject {
    DVE_CLASS(DVSet)

public:
    int length() const { return static_cast<int>(_items.size()); }
    /// Null when the index is out of range.
    DVObject* getItem(int index) const
    {
        return index >= 0 && index < length() ? _items[index].get() : nullptr;
    }
    bool contains(const DVObject* object) const;

    /// These two tell whether the membership changed.
    bool add(DVObject* object);
    bool remove(DVObject* object);

    /// Destroys the members.
    void clear();
    /// Leaves the members alive. A destroyed set refuses `add`, `contains` and `destroy`.
    void destroy() override;

private:
    void requireAlive() const;

    std::vector<Weak<DVObject>> _items;
};

} // namespace dve
