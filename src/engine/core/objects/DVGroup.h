#pragma once

#include "engine/core/objects/DVObject.h"

namespace dve {

/// Owns its members: destroying the group destroys them, newest first.
class DVGroup final : public DVObject {
    DVE_CLASS(DVGroup)

public:
    int length() const { return static_cast<int>(_items.size()); }
    /// Null when the index is out of range.
    IDVObject* getItem(int index) const
    {
        return index >= 0 && index < length() ? _items[index].get() : nullptr;
    }

    /// Destroys the members and keeps the group.
    void clear();
    void destroy() override;

private:
    friend class DVObject;

    void addToGroup(IDVObject* object) { _items.emplace_back(object); }
    bool removeFromGroup(const IDVObject* object);

    std::vector<Ref<IDVObject>> _items;
    bool _destroying = false;
};

} // namespace dve
