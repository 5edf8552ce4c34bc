#include "engine/components/lists/ListDataComponent.h"

#include "engine/debug/Logger.h"
#include "engine/serialization/Serializer.h"

namespace dve {

namespace {

Name itemMemberName(int position)
{
    return Name(fmt::format("item{}", position));
}

} // namespace

void ListDataComponent::describe(ClassBuilder<ListDataComponent>& type)
{
    using Self = ListDataComponent;
    type.named("com.dorvik.engine.components.ListDataComponent")
        .extends<EntityComponent>()
        .implements<ISerializable>()
        .dynamic()
        .property("source", &Self::source, &Self::setSource)
        .property("count", &Self::count, [](Self&, int) {})
        .editorIgnore()
        .property("lastEntry", &Self::lastEntry, [](Self&, const Value&) {})
        .method("push", &Self::push)
        .method("addItemAt", &Self::addItemAt)
        .method("replaceItemAt", &Self::replaceItemAt)
        .method("removeItemAt", &Self::removeItemAt)
        .method("clearAll", &Self::clearAll, {true})
        .method("refresh", &Self::refresh);
}

void ListDataComponent::setSource(Ref<Array> entries)
{
    _source = entries ? std::move(entries) : makeRef<Array>();
    mirrorFrom(0);
    refresh();
}

void ListDataComponent::push(Value entry)
{
    Logger::print(this, "Pushing - {}", entry);
    addItemAt(std::move(entry), count());
}

void ListDataComponent::addItemAt(Value entry, int position)
{
    if (!holds(position) && position != count())
        return;
    _source->items.insert(_source->items.begin() + position, std::move(entry));
    mirrorFrom(position);
    refresh();
}

void ListDataComponent::replaceItemAt(Value entry, int position)
{
    if (!holds(position))
        return;
    _source->items[position] = std::move(entry);
    mirrorFrom(position);
    refresh();
}

void ListDataComponent::removeItemAt(int position)
{
    if (!holds(position))
        return;
    _source->items.erase(_source->items.begin() + position);
    mirrorFrom(position);
    refresh();
}

void ListDataComponent::clearAll(bool notify)
{
    _source->items.clear();
    mirrorFrom(0);
    if (notify)
        refresh();
}

void ListDataComponent::refresh()
{
    const Ref<Object> keepAlive = this;
    updated.dispatch(*this);
}

void ListDataComponent::serialize(const XmlNode& element)
{
    const XmlNode child = element.appendChild("source");
    child.setAttribute("type", "Array");
    Serializer::instance().serialize(_source, child);
}

Value ListDataComponent::deserialize(const XmlNode& element)
{
    if (const XmlNode child = element.child("source"))
        setSource(Serializer::instance().deserialize(makeRef<Array>(), child).as<Array>());
    return this;
}

void ListDataComponent::onRemove()
{
    clearAll();
    _source = makeRef<Array>();
    updated.removeAll();
}

void ListDataComponent::mirrorFrom(int position)
{
    for (int index = std::min(position, _mirroredCount); index < count(); ++index)
        _mirror.set(itemMemberName(index), _source->items[index]);
    for (int index = count(); index < _mirroredCount; ++index)
        _mirror.erase(itemMemberName(index));
    _mirroredCount = count();
}

} // namespace dve
