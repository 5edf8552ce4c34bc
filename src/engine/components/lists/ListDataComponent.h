#pragma once

#include "engine/entity/EntityComponent.h"
#include "engine/serialization/ISerializable.h"

namespace dve {

/// A list whose entries are also its members "item0", "item1" and so on, where paths and expressions read
/// them.
///
/// An operation on a position that is out of range does nothing.
class ListDataComponent : public EntityComponent, public ISerializable {
    DVE_CLASS(ListDataComponent)

public:
    const Ref<Array>& source() const { return _source; }
    /// Takes the array itself, not a copy.
    void setSource(Ref<Array> entries);
    int count() const { return static_cast<int>(_source->items.size()); }
    /// Of an empty list, always the same empty object.
    Value lastEntry() const { return count() > 0 ? _source->items.back() : _emptyEntry; }

    void push(Value entry);
    void addItemAt(Value entry, int position);
    void replaceItemAt(Value entry, int position);
    void removeItemAt(int position);
    void clearAll(bool notify = true);
    /// Dispatches `updated`.
    void refresh();

    void serialize(const XmlNode& element) override;
    Value deserialize(const XmlNode& element) override;
    MemberTable* dynamicMembers() final { return &_mirror; }

    /// Dispatched after every change.
    Signal<ListDataComponent&> updated;

protected:
    void onRemove() override;

private:
    bool holds(int position) const { return position >= 0 && position < count(); }
    /// Brings the item members up to date, from that position on.
    void mirrorFrom(int position);

    Ref<Array> _source = makeRef<Array>();
    MemberTable _mirror;
    int _mirroredCount = 0;
    Value _emptyEntry = makeRef<DynamicObject>();
};

} // namespace dve
