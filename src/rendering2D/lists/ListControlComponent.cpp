/*
 * Keeps one spawned entity for each entry of a list, lays them out in a row or column and copies
 * the entries into their data components. `getListData` finds the list through the owner, listens
 * to it and calls `buildItems`, which reuses living items and spawns the others. Being added to an
 * owner starts this, and being removed ends it through `destroy`. Registering an item can run
 * other code that changes the list or this control, so the state is checked again after such
 * steps.
 */
#include "rendering2D/lists/ListControlComponent.h"

#include "engine/DVE.h"
#include "engine/components/DataComponent.h"
#include "engine/core/levels/TemplateManager.h"
#include "engine/core/objects/SpawnGroup.h"
#include "engine/debug/Logger.h"
#include "engine/util/DynamicObjectUtil.h"

namespace dve {

namespace {

Ref<IEntity> instantiateDeferredItem(const Text& templateName)
{
    TemplateManager& templates = DVE::templateManager();
    // A shipping build doesn't look for XML at all; elsewhere the callback is used only for a name
    // without XML. `buildItems` initialises the entity later, once it has its group and its slot.
    if (DVE::IS_SHIPPING_BUILD || !templates.getXML(templateName.str()))
        return templates.instantiateEntityFromCallBack(templateName.str(), templateName, false);
    return templates.instantiateEntity(templateName.str(), true);
}

} // namespace

void ListControlComponent::describe(ClassBuilder<ListControlComponent>& type)
{
    using Self = ListControlComponent;
    type.named("com.dorvik.engine.components.ListControlComponent")
        .extends<AnimatedComponent>()
        .property("listDataReference", &Self::listDataReference, &Self::setListDataReference)
        .property("itemEntityName", &Self::itemEntityName, &Self::setItemEntityName)
        .field("itemDataReference", &Self::itemDataReference)
        .field("itemSpatialReference", &Self::itemSpatialReference)
        .field("layout", &Self::layout)
        .oneOf({HORIZONTAL_LAYOUT.str(), VERTICAL_LAYOUT.str()})
        .field("gap", &Self::gap)
        .property("position", &Self::position, &Self::setPosition)
        .field("listScroller", &Self::listScroller)
        .property("horizontalScrollPosition", &Self::horizontalScrollPosition,
                  &Self::setHorizontalScrollPosition)
        .property("verticalScrollPosition", &Self::verticalScrollPosition, &Self::setVerticalScrollPosition)
        .property("scrollContentsBounds", &Self::scrollContentsBounds)
        .method("getListData", &Self::getListData)
        .method("destroy", &Self::destroy)
        .staticProperty("HORIZONTAL_LAYOUT", [] { return HORIZONTAL_LAYOUT; })
        .staticProperty("VERTICAL_LAYOUT", [] { return VERTICAL_LAYOUT; })
        .staticProperty("spawnedGroup", [] { return spawnedGroup(); });
}

Ref<DVGroup> ListControlComponent::spawnedGroup()
{
    return findOrCreateGroup(defaultSpawnGroupName);
}

void ListControlComponent::setListDataReference(Ref<PropertyReference> reference)
{
    _listDataReference = std::move(reference);
    // Does nothing before the control is registered; `onAdd` then looks the list up.
    getListData();
}

void ListControlComponent::setItemEntityName(Text name)
{
    _itemEntityName = std::move(name);
    // `buildItems` keeps living items, so those spawned from the former template have to go first.
    destroyItems();
    buildItems();
}

void ListControlComponent::setHorizontalScrollPosition(double position)
{
    _scrollPosition.x = position;
    scrollList();
}

void ListControlComponent::setVerticalScrollPosition(double position)
{
    _scrollPosition.y = position;
    scrollList();
}

Rectangle ListControlComponent::scrollContentsBounds() const
{
    Point total;
    for (const Ref<IEntity>& item : _items)
        if (const auto spatial = spatialOf(*item))
            total += spatial->worldExtents().value_or(Rectangle()).size();
    // Only the axis of the layout has an extent: items 100 and 120 wide in a row give a width of
    // 220 and a height of 0.
    return {position().x, position().y, layout == HORIZONTAL_LAYOUT ? total.x : 0,
            layout == VERTICAL_LAYOUT ? total.y : 0};
}

void ListControlComponent::getListData()
{
    if (!isRegistered() || !owner())
        return;
    const Ref<Object> keepAlive = this;
    const Ref<ListDataComponent> list = owner()->getProperty(_listDataReference).as<ListDataComponent>();
    if (!list)
        return;
    // Works on the list still held, so it must come before `_list` changes. For the same list it
    // prevents a second listener.
    stopListening();
    // Items are kept and refilled only if the same list still has as many entries as there are
    // items. With 5 items and 6 entries all are spawned anew.
    if (_list != list.get() || list->count() != std::ssize(_items))
        destroyItems();
    _list = list;
    // Set before the build, so that changes the items make to the list are heard.
    list->updated.add({this, &ListControlComponent::onListUpdated});
    buildItems();
}

void ListControlComponent::destroy()
{
    stopListening();
    // Also ends the loop of a `buildItems` that is still running further up the call stack.
    _list = nullptr;
    destroyItems();
}

void ListControlComponent::onFrame(double deltaTime)
{
    scrollList();
    AnimatedComponent::onFrame(deltaTime);
}

void ListControlComponent::onAdd()
{
    getListData();
    AnimatedComponent::onAdd();
}

void ListControlComponent::onRemove()
{
    destroy();
    AnimatedComponent::onRemove();
}

void ListControlComponent::stopListening()
{
    if (_list)
        _list->updated.removeAllOf(this);
}

void ListControlComponent::destroyItems()
{
    // The member is emptied first, so that code run by an item's end finds no items here and can't
    // disturb the loop.
    for (const Ref<IEntity>& item : std::exchange(_items, {}))
        item->destroy();
}

void ListControlComponent::buildItems()
{
    // An item's components may change the list, or end this control, as they register.
    const Ref<Object> keepAlive = this;
    // The conditions are tested anew for each item. Should the items be destroyed meanwhile, the
    // index lies beyond the end of `_items` and the loop stops, as `itemAt` can only fill a slot
    // or append the next.
    for (int index = 0; _list && index < _list->count() && index <= std::ssize(_items); ++index) {
        // Read before the item registers, as the entry may have moved or gone afterwards.
        const Value entry = _list->source()->at(index);
        const Ref<IEntity> item = itemAt(index);
        if (!item)
            return;
        item->initialize({}, _itemEntityName);
        placeItem(*item, index);
        // Initialising or placing an item may have ended it.
        if (!item->destroyed())
            fillItem(*item, entry);
    }
}

Ref<IEntity> ListControlComponent::itemAt(std::size_t index)
{
    // A destroyed item is replaced in its own slot, so the others keep their index.
    if (index < _items.size() && !_items[index]->destroyed())
        return _items[index];
    const Ref<IEntity> item = instantiateDeferredItem(_itemEntityName);
    if (!item) {
        Logger::error(this, "buildItems", "Error - The entity [{}] could not be spawned!", _itemEntityName);
        return nullptr;
    }
    // The group is set before `buildItems` initialises the entity.
    item->setOwningGroup(spawnedGroup().get());
    return index < _items.size() ? _items[index] = item : _items.emplace_back(item);
}

Ref<IMobileSpatialObject2D> ListControlComponent::spatialOf(IEntity& item) const
{
    return item.destroyed() ? nullptr : item.getProperty(itemSpatialReference).as<IMobileSpatialObject2D>();
}

void ListControlComponent::placeItem(IEntity& item, int index) const
{
    const auto spatial = spatialOf(item);
    // Items are taken to be of equal size: one 100 wide at index 2 with a gap of 10 goes 220 to
    // the right of the list's position. An unknown layout leaves it where it is.
    if (spatial && layout == HORIZONTAL_LAYOUT)
        spatial->setPosition(position() + Point{(spatial->size().x + gap) * index, 0});
    else if (spatial && layout == VERTICAL_LAYOUT)
        spatial->setPosition(position() + Point{0, (spatial->size().y + gap) * index});
}

void ListControlComponent::fillItem(IEntity& item, const Value& entry) const
{
    const Ref<DataComponent> data = item.getProperty(itemDataReference).as<DataComponent>();
    if (!data || entry.isNone())
        return;
    // A plain value such as a number or a text has no members to copy, so it goes whole into the
    // member "data". Objects are copied member by member, in a way that depends on whether they
    // are dynamic.
    if (!entry.isObject())
        data->setMember("data", entry);
    else if (DynamicObjectUtil::isDynamic(*entry.object()))
        DynamicObjectUtil::copyDynamicObject(*entry.object(), *data);
    else
        DynamicObjectUtil::copyData(entry.object(), data.get());
}

} // namespace dve
