#include "engine/serialization/XmlReader.h"

#include "engine/DVE.h"
#include "engine/core/OrderedArray.h"
#include "engine/debug/Logger.h"
#include "engine/entity/IEntityComponent.h"
#include "engine/resource/ResourceManager.h"
#include "engine/serialization/ReferenceNote.h"
#include "engine/serialization/TypeUtility.h"
#include "foundation/Scope.h"
#include "foundation/Strings.h"
#include "foundation/reflection/ClassRegistry.h"

#include <algorithm>

namespace dve {

namespace {

std::string firstNonEmpty(std::string preferred, std::string_view otherwise)
{
    return preferred.empty() ? std::string(otherwise) : preferred;
}

/// The "dynamic" hint: the text as a value of the placeholder's own class.
Value convertLike(const Value& placeholder, const Value& text)
{
    if (!placeholder.isNumber())
        throw TypeError(
            fmt::format("Cannot convert '{}' to {}.", text, TypeUtility::getObjectClassName(placeholder)));
    return Class::of(placeholder)->construct({&text, 1});
}

Value readSimple(const Value& value, const XmlNode& element, std::string_view givenHint)
{
    const std::string hint = firstNonEmpty(std::string(givenHint), element.attribute("type"));
    const std::string text = element.text();
    if (!value.isText() && text.empty())
        return value;
    if (!value.isText() && hint == "dynamic")
        return convertLike(value, text);
    if (hint == "Boolean" && (text == "true" || text == "false"))
        return text == "true";
    const double number = stringToNumber(text);
    if ((hint == "int" || hint == "uint" || hint == "Number") && !text.empty() && std::isnan(number) &&
        text != "NaN")
        throw RefusedText(element, "no number");
    if (hint == "int")
        return toInt32(number);
    if (hint == "Number" && !std::isnan(number))
        return number;
    return text;
}

/// The declared field that an element's name stands for: its first letter may be a capital.
const Member* findElementField(const Object& object, std::string_view elementName)
{
    const std::string lowered = toLowerCase(elementName.substr(0, 1)).append(elementName.substr(1));
    for (const Name name : {Name(elementName), Name(lowered)})
        if (const Member* member = TypeUtility::findField(object, name))
            return member;
    return nullptr;
}

/// What a container field says of its items; empty when it says nothing.
std::string declaredItemType(const Member* declaration)
{
    if (!declaration)
        return {};
    if (const Annotation* hint = declaration->annotations.find("TypeHint");
        hint && hint->arguments[0].second != "dynamic")
        return hint->arguments[0].second;
    return declaration->itemType ? declaration->itemType().name() : std::string();
}

/// The present value with a list emptied, since the element gives a list whole.
Value startingValue(const FieldTarget& field)
{
    const Value present = field.load();
    if (present.as<OrderedArray>())
        return makeRef<OrderedArray>();
    if (auto* list = present.as<Array>())
        list->items.clear();
    return present;
}

/// The texts that the field takes, where it takes only a few.
const Annotation* oneOf(const FieldTarget& field)
{
    const Member* declaration = field.declaration();
    return declaration ? declaration->annotations.find("OneOf") : nullptr;
}

/// A component lives on its entity, so a field that takes one is given it only by a reference: an instance
/// made for the field alone would be on no entity. The field's declared type is known without looking its
/// name up, and it is the type that most fields are read as.
bool takesComponent(const FieldTarget& field, std::string_view typeName)
{
    const Member* declaration = field.declaration();
    const Class* type = declaration && declaration->type && declaration->type().name() == typeName
                            ? &declaration->type()
                            : TypeUtility::getClassDescription(typeName);
    return type && type->isA(classOf<IEntityComponent>());
}

/// The key of an item that has none: the next place in the list, which is taken at once.
Name appendedKey(Object& list)
{
    const Name key = list.getMember("length").toName();
    list.setMember(key, nullptr);
    return key;
}

/// Whether the key of a list's item places it: the list could hold no item past the bound.
bool isListIndex(std::string_view key)
{
    const auto index = Array::indexOf(key);
    return index && *index < Array::maxLength;
}

} // namespace

bool isContainer(const Value& value)
{
    return value.as<Array>() || value.as<Dictionary>() || value.as<OrderedArray>();
}

Value XmlReader::read(const Value& value, const XmlNode& element, std::string_view hint)
{
    if (value.isBoolean()) {
        const std::string text = element.text();
        if (!text.empty() && text != "true" && text != "false")
            throw RefusedText(element, "neither true nor false");
        return text == "true";
    }
    if (value.as<Class>())
        return &TypeUtility::getClassFromName(element.text());
    if (isContainer(value))
        readContainer(*value.object(), element, hint);
    else if (value.isObject() && element.hasChildren())
        readObject(*value.object(), element);
    else
        return readSimple(value, element, hint);
    return value;
}

void XmlReader::readObject(Object& object, const XmlNode& element)
{
    const bool isDynamic = object.objectClass().isDynamic();
    for (const XmlNode& child : element.children()) {
        const Member* declared = isDynamic ? nullptr : findElementField(object, child.name());
        if (!isDynamic && !declared) {
            _serializer.reportFieldFault(&object, child,
                                         fmt::format("the field {} is left out: {} has no field of that name",
                                                     child.name(), object.objectClass().dottedName()));
            continue;
        }
        const FieldTarget field{&object, declared ? declared->name : Name(child.name()), child};
        const Member* declaration = field.declaration();
        readField(field, firstNonEmpty(child.attribute("type"),
                                       (declaration ? declaration->type() : Class::string()).name()));
        if (declared && declared->keepPlace)
            declared->keepPlace(object, child);
    }
}

void XmlReader::readContainer(Object& container, const XmlNode& element, std::string_view itemHint)
{
    const std::string childType =
        firstNonEmpty(element.attribute("childType"), itemHint.empty() ? "String" : itemHint);
    for (const XmlNode& item : element.children()) {
        const std::string_view key = item.name().substr(item.name().starts_with('_') ? 1 : 0);
        if (key.empty() && dynamic_cast<Dictionary*>(&container)) {
            _serializer.reportFieldFault(&container, item,
                                         fmt::format("the item {} is left out: an item of a dictionary is "
                                                     "named by its key, after one leading underscore",
                                                     item.name()));
            continue;
        }
        if (!key.empty() && dynamic_cast<Array*>(&container) && !isListIndex(key)) {
            _serializer.reportFieldFault(&container, item,
                                         fmt::format("the item {} is left out: an item of a list is _, or _ "
                                                     "and its index, a whole number below {}",
                                                     item.name(), Array::maxLength));
            continue;
        }
        readField({&container, key.empty() ? appendedKey(container) : Name(key), item},
                  firstNonEmpty(item.attribute("type"), childType));
    }
}

void XmlReader::readField(const FieldTarget& field, std::string typeName)
{
    const XmlNode& element = field.element;
    const ScopedValue reading(_serializer._fieldBeingRead, element);
    try {
        const std::string fileName =
            firstNonEmpty(element.attribute("filename"), element.child("filename").text());
        if (ReferenceNote::isReference(element))
            noteReference(field);
        else if (!fileName.empty())
            loadResource(field, fileName, TypeUtility::getClassFromName(typeName));
        else if (takesComponent(field, typeName))
            _serializer.reportFieldFault(
                field.owner.get(), element,
                fmt::format("the field {} is left out: it takes a component, which only componentName or "
                            "componentReference names",
                            field.name));
        else if (const Annotation* choices = oneOf(field))
            readChoice(field, *choices);
        else
            readValue(field, std::move(typeName));
    } catch (const RefusedText& refused) {
        _serializer.reportFieldFault(field.owner.get(), element, refused.what());
    } catch (const PlacedError&) {
        throw;
    } catch (const Error& error) {
        // Whoever reports it can then say where in the file the fault lies.
        throw PlacedError(error.what(), element);
    }
}

void XmlReader::readChoice(const FieldTarget& field, const Annotation& choices)
{
    const std::string text = field.element.text();
    if (text.empty())
        return;
    const auto isChoice = [&choices](std::string_view form) {
        return std::ranges::any_of(choices.arguments,
                                   [form](const auto& choice) { return choice.second == form; });
    };
    // A class is named in either form, and the list gives the dotted one. Most texts are found as they stand,
    // and so the other form, and the list of what was refused, are only made when they are not.
    if (!isChoice(text) && !isChoice(ClassRegistry::dottedForm(text))) {
        std::vector<std::string_view> texts;
        for (const auto& [key, choice] : choices.arguments)
            texts.push_back(choice);
        throw RefusedText(field.element, "none of " + listOfTexts(texts));
    }
    field.store(text);
}

void XmlReader::readValue(const FieldTarget& field, std::string typeName)
{
    Value value = startingValue(field);
    if (typeName == Class::any().name()) {
        const bool hasText = !field.element.text().empty();
        if (value.isNone() && !hasText && !field.element.hasChildren())
            return;
        typeName = !value.isNone() ? Class::of(value)->name() : hasText ? "String" : "Object";
    }
    if (!value.toBoolean() || !TypeUtility::getClassFromName(typeName).isInstance(value))
        value = TypeUtility::instantiate(typeName, TypeUtility::getClassDescription(typeName) == nullptr);
    if (value.isNone()) {
        // An unknown class ends the whole read; one that cannot be made fails only this field.
        TypeUtility::getClassFromName(typeName);
        _serializer.reportFieldFault(
            field.owner.get(), field.element,
            fmt::format("the field {} is left out: no {} can be made for it", field.name, typeName));
        field.store(nullptr);
        return;
    }

    const std::string hint = isContainer(value) ? declaredItemType(field.declaration()) : typeName;
    field.store(_serializer.deserialize(value, field.element, hint));
    if (auto* copy = value.as<Vector>())
        for (const auto& note : _serializer._deferredReferences)
            note->writeThrough(copy, field);
}

void XmlReader::noteReference(const FieldTarget& field)
{
    const auto note = makeRef<ReferenceNote>(field, _serializer.currentEntity());
    note->tryResolve();
    if (!note->isSettled())
        _serializer._deferredReferences.push_back(note);
}

void XmlReader::loadResource(const FieldTarget& field, const std::string& fileName, const Class& kind)
{
    if (!kind.isA(classOf<Resource>()))
        throw TypeError(fmt::format("{} is no kind of resource. {}", kind.dottedName(),
                                    Serializer::reportXMLPath(field.element)));

    // The note is the callbacks' receiver, so dropping it cancels them.
    const auto note = makeRef<Object>();
    auto& pending = _serializer._pendingResources;
    const auto dropNote = [&pending, entry = pending.emplace(fileName, note)] { pending.erase(entry); };
    // The resource says what is wrong with the file, where the field names it.
    if (const auto resource =
            DVE::resourceManager().load(fileName, kind, {note.get(), dropNote}, {note.get(), dropNote}))
        field.store(resource);
}

} // namespace dve
