#include "engine/entity/PropertyReference.h"

#include "engine/debug/Logger.h"
#include "engine/entity/PropertyResolver.h"
#include "foundation/Strings.h"

namespace dve {

void PropertyReference::describe(ClassBuilder<PropertyReference>& type)
{
    type.named("com.dorvik.engine.entity.PropertyReference")
        .implements<ISerializable>()
        .constructor([](Text path) { return makeRef<PropertyReference>(std::move(path)); }, {nullptr})
        .property("property", &PropertyReference::property, &PropertyReference::setProperty);
}

void PropertyReference::setProperty(Text path)
{
    if (path == _property)
        return;
    destroy();
    _property = std::move(path);
    // A path that a file did not give is not to be named as written there.
    _place = {};
    _faultSaid = false;
    const std::string_view text = _property.str();
    _mark = text.empty() ? '\0' : text.front();
    _parts.clear();
    // Some users keep literals in a reference, and those need not become names.
    if (_mark == '@' || _mark == '#' || _mark == '!')
        for (const std::string& part : split(text.substr(1), '.'))
            _parts.emplace_back(part);

    const bool isShort = (_mark == '@' && _parts.size() <= 2) || (_mark == '#' && _parts.size() <= 3);
    _reusable = isShort && text.find("#Game") == std::string_view::npos;
}

void PropertyReference::destroy()
{
    _cachedLookup = false;
    _cachedInfo = nullptr;
}

void PropertyReference::serialize(const XmlNode& element)
{
    element.appendCharacterData(_property.str());
}

Value PropertyReference::deserialize(const XmlNode& element)
{
    const std::string path = element.text();
    if (!_property.empty() && _property != path)
        Logger::warn(this, "deserialize", "Overwriting property; was '{}', new value is '{}'", _property,
                     path);
    setProperty(path);
    _place = element;
    return this;
}

std::string PropertyReference::faultFrom(IEntity& entity, PathUse use)
{
    return PropertyResolver(entity, *this, false).fault(use);
}

const Class* PropertyReference::knownTypeFrom(IEntity& entity)
{
    return PropertyResolver(entity, *this, false).knownType();
}

} // namespace dve
