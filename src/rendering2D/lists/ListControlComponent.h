#pragma once

#include "engine/components/lists/ListDataComponent.h"
#include "engine/core/objects/DVGroup.h"
#include "rendering2D/renderers/DisplayObjectRenderer.h"
#include "rendering2D/spatial/IMobileSpatialObject2D.h"

namespace dve {

/// Shows a list as a row or column of entities made from one template, and follows the list's changes.
class ListControlComponent : public AnimatedComponent {
    DVE_CLASS(ListControlComponent)

public:
    static inline const Name HORIZONTAL_LAYOUT{"Horizontal"};
    static inline const Name VERTICAL_LAYOUT{"Vertical"};

    /// The group that the item entities join.
    static Ref<DVGroup> spawnedGroup();

    const Ref<PropertyReference>& listDataReference() const { return _listDataReference; }
    void setListDataReference(Ref<PropertyReference> reference);
    const Text& itemEntityName() const { return _itemEntityName; }
    /// Makes all items anew.
    void setItemEntityName(Text name);

    /// Where the first item goes: the position of `listScroller`, if there is one.
    Point position() const { return listScroller ? listScroller->position() : _position; }
    void setPosition(Point position) { _position = position; }
    double horizontalScrollPosition() const { return _scrollPosition.x; }
    void setHorizontalScrollPosition(double position);
    double verticalScrollPosition() const { return _scrollPosition.y; }
    void setVerticalScrollPosition(double position);
    /// As long as the items together, without their gaps, and of no thickness.
    Rectangle scrollContentsBounds() const;

    /// Finds the list and shows it. The items are reused if it is the same list and as long as before.
    void getListData();
    /// Destroys the items, and stops following the list.
    void destroy();

    void onFrame(double deltaTime) override;

    /// Within an item entity: the data component that receives the entry, and the spatial that is placed.
    Ref<PropertyReference> itemDataReference;
    Ref<PropertyReference> itemSpatialReference;
    /// Any other layout leaves the items where their template puts them.
    Name layout = HORIZONTAL_LAYOUT;
    int gap = 10;
    Weak<DisplayObjectRenderer> listScroller;

protected:
    void onAdd() override;
    void onReset() override { getListData(); }
    void onRemove() override;

    /// For subclasses: called in every frame, and when a scroll position is set.
    virtual void scrollList() {}

private:
    void onListUpdated(ListDataComponent&) { getListData(); }
    void stopListening();
    void destroyItems();
    void buildItems();
    /// The item entity of that position, made if need be; null, with an error logged, if it cannot be.
    Ref<IEntity> itemAt(std::size_t index);
    Ref<IMobileSpatialObject2D> spatialOf(IEntity& item) const;
    void placeItem(IEntity& item, int index) const;
    void fillItem(IEntity& item, const Value& entry) const;

    Ref<PropertyReference> _listDataReference;
    Text _itemEntityName;
    Point _position;
    Point _scrollPosition{notANumber, notANumber};
    Weak<ListDataComponent> _list;
    std::vector<Ref<IEntity>> _items;
};

} // namespace dve
