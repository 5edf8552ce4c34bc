/*
 * Turns a value into the content of an XML element. A class or plain value becomes text, a
 * resource an attribute, and other objects child elements, one for each item of a container or
 * each member of anything else. Children pass through writeContent, which hands them back to the
 * serializer unless a reference will do. The serializer's _writing stack holds the objects now
 * being written; write() pushes and pops it, and canName and containsItself read its last entry,
 * so they may only run below write().
 */
#include "engine/serialization/XmlWriter.h"

#include "engine/debug/Logger.h"
#include "engine/resource/Resource.h"
#include "engine/serialization/TypeUtility.h"
#include "engine/serialization/XmlReader.h"
#include "foundation/Lists.h"
#include "foundation/Scope.h"

namespace dve {

namespace {

// A component needs an owner as well as its registration, since the reference is made of both
// names. One without either is written out in full.
bool isWrittenAsReference(const Value& value)
{
    const auto* component = value.as<IEntityComponent>();
    return value.as<IEntity>() || (component && component->isRegistered() && component->owner());
}

bool isDefault(const Value& value, const Annotation& editorData)
{
    // Without a defaultValue argument the empty text is the default, so an annotated field that
    // holds "" is left out.
    const std::string* defaultValue = editorData.argument("defaultValue");
    return !isWrittenAsReference(value) && value.toString() == (defaultValue ? *defaultValue : "");
}

bool needsTypeAttribute(Object& object, Name name, const Value& value)
{
    // Without its type, a whole number in an untyped field would come back as a text.
    return !TypeUtility::getTypeHint(object, name).isNull() ||
           (value.isNumber() && TypeUtility::getFieldType(object, name) == "*");
}

/// The reader strips one leading underscore, and an element's name cannot start with a digit.
std::string itemName(const std::string& key)
{
    // The key "5" becomes "_5", and "_a" becomes "__a", which reads back as "_a". Only the first
    // character matters: "a5" stays as it is.
    return key.empty() || key.find_first_of("_0123456789") == 0 ? '_' + key : key;
}

/// Whether the parser reads the text back as an element's name.
bool isElementName(std::string_view name)
{
    // The parameter is unsigned because a plain char may be negative and would then fail the test
    // for 0x80. Bytes from there up pass unexamined, which lets UTF-8 letters through.
    const auto isStart = [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
    };
    const auto isPart = [&](unsigned char c) {
        return isStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
    };
    return !name.empty() && isStart(name.front()) && std::ranges::all_of(name.substr(1), isPart);
}

} // namespace

void XmlWriter::write(const Value& value, const XmlNode& element)
{
    if (const Class* type = value.as<Class>()) {
        element.appendText(type->dottedName());
    } else if (const Resource* resource = value.as<Resource>()) {
        element.setAttribute("filename", resource->filename().str());
    } else if (value.isObject()) {
        // The object goes on the stack before its members are visited, so that containsItself can
        // find it from any depth. The scope exit takes it off again even when writing throws.
        _serializer._writing.push_back(value.object());
        const ScopeExit written([this] { _serializer._writing.pop_back(); });
        if (isContainer(value))
            writeContainer(*value.object(), element);
        else
            writeObject(*value.object(), element);
    } else if (!value.isNone()) {
        element.appendText(value.toString());
    }
}

void XmlWriter::writeObject(Object& object, const XmlNode& element)
{
    const Class& type = object.objectClass();
    for (const Member::Kind kind : {Member::Kind::Property, Member::Kind::Field})
        for (const Member& member : type.members())
            if (member.kind == kind && member.isReadable() && member.isWritable())
                writeField(object, member.name, element);
    if (!type.isFinal())
        for (const Name name : object.memberNames())
            writeField(object, name, element);
}

void XmlWriter::writeField(Object& object, Name name, const XmlNode& parent)
{
    const Annotation* editorData = TypeUtility::getEditorData(object, name);
    // Checked before getMember, so that the getter of an ignored property never runs.
    if (const std::string* ignore = editorData ? editorData->argument("ignore") : nullptr;
        ignore && *ignore == "true")
        return;
    const Value value = object.getMember(name);
    // The last two checks log an error, so they come after those that drop a field silently. A
    // field without editor data is written even if its text is empty.
    if (value.isNone() || (editorData && isDefault(value, *editorData)) || containsItself(value, name) ||
        !canName(name.str(), name))
        return;

    const XmlNode element = parent.appendChild(name.str());
    if (needsTypeAttribute(object, name, value))
        element.setAttribute("type", Class::of(value)->dottedName());
    writeContent(value, element);
}

void XmlWriter::writeContainer(Object& container, const XmlNode& element)
{
    // Items are gathered before any is written, because the element's childType depends on all of
    // them. Those dropped here leave a gap in an array's indices.
    std::vector<MemberTable::Entry> items;
    for (const Name key : container.memberNames())
        if (const Value value = container.getMember(key);
            !value.isNone() && !containsItself(value, key) && canName(itemName(key.str()), key))
            items.push_back({key, value});
    if (items.empty())
        return;

    // With 1 and "a" the types differ, so each item carries its own type instead.
    const Class* firstType = Class::of(items.front().value);
    const bool isUniform =
        std::ranges::all_of(items, [&](const auto& item) { return Class::of(item.value) == firstType; });
    if (isUniform)
        element.setAttribute("childType", firstType->dottedName());

    const bool isArray = dynamic_cast<Array*>(&container) != nullptr;
    std::uint32_t nextIndex = 0;
    // For the indices 0, 1 and 3 the counter runs 0, 1, 2: the first two items are named "_" and
    // the third "_3". The counter never catches up, so every item after a gap names its index.
    for (const auto& [key, value] : items) {
        // After a gap in an array, an item must name its index.
        const bool isNext = isArray && Array::indexOf(key.str()) == nextIndex++;
        const XmlNode item = element.appendChild(isNext ? "_" : itemName(key.str()));
        if (!isUniform)
            item.setAttribute("type", Class::of(value)->dottedName());
        writeContent(value, item);
    }
}

void XmlWriter::writeContent(const Value& value, const XmlNode& element)
{
    // The serializer may come back to write() from here, which is how nesting deepens the stack.
    if (!isWrittenAsReference(value)) {
        _serializer.serialize(value, element);
    } else if (const auto* component = value.as<IEntityComponent>()) {
        // isWrittenAsReference has already established that there is an owner, and that a
        // reference which is no component is an entity, so neither pointer is tested here.
        element.setAttribute("entityName", component->owner()->name().str());
        element.setAttribute("componentName", component->name().str());
    } else {
        element.setAttribute("nameReference", value.as<IEntity>()->name().str());
    }
}

bool XmlWriter::canName(const std::string& elementName, Name name) const
{
    if (isElementName(elementName))
        return true;
    Logger::error(_serializer._writing.back(), "serialize",
                  "The field {} was skipped: no XML element can be named after it.", name);
    return false;
}

bool XmlWriter::containsItself(const Value& value, Name name) const
{
    const auto& outer = _serializer._writing;
    // References are exempt because only names are written for them, so a cycle through an entity
    // ends there. If A holds B and B holds A, the stack is A, B when A turns up again, and that
    // field is skipped. The depth limit applies to plain values too.
    if (isWrittenAsReference(value) ||
        (outer.size() < XmlNode::maxDepth && !containsItem(outer, value.object())))
        return false;
    Logger::error(outer.back(), "serialize",
                  "The field {} was skipped: its value contains itself, or is nested too deeply.", name);
    return true;
}

} // namespace dve
