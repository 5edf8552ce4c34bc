/*
 * Hands a value to the code that can read or write it: its own ISerializable or IEntity methods,
 * or else XmlReader and XmlWriter. References that find no target while reading wait in
 * _deferredReferences, which resolveReferences goes through again once an entity has been read.
 * reportMissingReferences waits until no build is under way, then runs the build callbacks,
 * reports missing references and checks paths, in that order. Faults pass through lists that drop
 * repeats and end in say, which puts the place before the message.
 */
#include "engine/serialization/Serializer.h"

#include "engine/debug/Logger.h"
#include "engine/serialization/ReferenceNote.h"
#include "engine/serialization/TestForMetadata.h"
#include "engine/serialization/TypeUtility.h"
#include "engine/serialization/XmlReader.h"
#include "engine/serialization/XmlWriter.h"
#include "foundation/Runtime.h"

namespace dve {

namespace {

/// The nearest element of one of the kinds that holds the place.
XmlNode enclosing(const XmlNode& place, std::initializer_list<std::string_view> kinds)
{
    // The search starts at the place itself, so an element of a wanted kind is its own holder.
    // Past the root the step is empty and the loop ends.
    for (XmlNode step = place; step; step = step.parent())
        if (std::ranges::find(kinds, step.name()) != kinds.end())
            return step;
    return {};
}

/// The entity, template or group, or the view's settings, that holds the place.
XmlNode describedElement(const XmlNode& place)
{
    return enclosing(place, {"entity", "template", "group", "sceneView"});
}

/// "entity ScoreLabel": the description, or the view's settings, that holds the place.
std::string describedBy(const XmlNode& place)
{
    const XmlNode step = describedElement(place);
    if (!step)
        return {};
    return step.hasAttribute("name")
               ? fmt::format("{} {}", step.name(), step.attribute("name"))
               : fmt::format("{} {} without a name", step.name() == "entity" ? "an" : "a", step.name());
}

} // namespace

RefusedText::RefusedText(const XmlNode& element, std::string_view kind)
    : PlacedError(fmt::format("the field {} is left out: it holds '{}', which is {}", element.name(),
                              element.text(), kind),
                  element)
{
}

std::string listOfTexts(const std::vector<std::string_view>& texts)
{
    std::string list;
    // One text gives 'A', three give 'A', 'B' and 'C', and none gives an empty string. The first
    // index is tested before the last, or a single text would start with " and ".
    for (std::size_t index = 0; index < texts.size(); ++index)
        list += fmt::format("{}'{}'",
                            index == 0                  ? ""
                            : index + 1 == texts.size() ? " and "
                                                        : ", ",
                            texts[index]);
    return list;
}

void Serializer::describe(ClassBuilder<Serializer>& type)
{
    type.named("com.dorvik.engine.serialization.Serializer");
}

Serializer& Serializer::instance()
{
    return Runtime::get<Serializer>();
}

Serializer::Serializer()
{
    // Without the annotation, getTypeHint falls back on the probe's present value and does not
    // answer "Number".
    if (TypeUtility::getTypeHint(*makeRef<TestForMetadata>(), "someArray") != "Number")
        Logger::print(this,
                      "Metadata is not included in this build of the engine, so serialization will not "
                      "work!\nEvery class must declare its TypeHint, EditorData and Embed annotations in "
                      "its describe().");
}

Value Serializer::deserialize(const Value& value, const XmlNode& element, std::string_view hint)
{
    if (auto* serializable = value.as<ISerializable>())
        return serializable->deserialize(element);
    if (auto* entity = value.as<IEntity>()) {
        // The entity must be current before it is read, since the reader gives the current entity
        // to each reference note it makes. It stays current afterwards.
        setCurrentEntity(entity);
        entity->deserialize(element);
        resolveReferences();
        return value;
    }
    return XmlReader(*this).read(value, element, hint);
}

void Serializer::serialize(const Value& value, const XmlNode& element)
{
    if (auto* serializable = value.as<ISerializable>()) {
        serializable->serialize(element);
    } else if (auto* entity = value.as<IEntity>()) {
        setCurrentEntity(entity);
        entity->serialize(element);
    } else {
        XmlWriter(*this).write(value, element);
    }
}

void Serializer::resolveReferences()
{
    // Storing a reference runs a setter, which may read further XML.
    for (const auto& note : std::vector(_deferredReferences))
        note->tryResolve();
    // Notes added during the loop are in this list too, as the loop ran over a copy. Those still
    // unsettled stay for the next call.
    std::erase_if(_deferredReferences, [](const auto& note) { return note->isSettled(); });
}

void Serializer::reportMissingReferences()
{
    if (isBuilding())
        return;
    // The callbacks are taken out of the member before they run, so one that adds another, or
    // leads back here, does not disturb this loop or run twice.
    for (const auto& say : std::exchange(_onceBuilt, {}))
        say();
    for (const auto& note : std::vector(_deferredReferences))
        note->reportMissing();
    // A check may add others, which wait in the list. The list takes the room of the last one, which the
    // checks of the next spawn then fill without an allocation.
    std::vector<PathCheck> checks = std::exchange(_pathChecks, std::move(_spentPathChecks));
    // A thenCheck may call checkPath, which comes back into this method. That inner call works on
    // the member list, while this loop keeps its own.
    for (const PathCheck& check : checks) {
        const Ref<IEntity> from = check.from.lock();
        // An entity that has gone or was destroyed takes its check with it, and nothing is said.
        if (!from || from->destroyed())
            continue;
        if (const std::string fault = check.path->faultFrom(*from, check.use); !fault.empty()) {
            if (check.path->noteFaultSaid())
                reportFault(check.path->place(), fmt::format("{}: the path {} leads nowhere, as {}",
                                                             check.what, check.path->property(), fault));
        } else if (check.thenCheck) {
            check.thenCheck(*from);
        }
    }
    checks.clear();
    _spentPathChecks = std::move(checks);
}

void Serializer::checkPath(IEntity& from, const Ref<PropertyReference>& path, Text what, PathUse use,
                           std::function<void(IEntity&)> thenCheck)
{
    if (!path || !path->place())
        return;
    _pathChecks.push_back({&from, path, std::move(what), use, std::move(thenCheck)});
    // Outside a build the check runs at once. During one this call returns early, and the check
    // stays queued.
    reportMissingReferences();
}

void Serializer::reportFault(const XmlNode& place, std::string_view what)
{
    const auto fault = std::pair(place, std::string(what));
    if (std::ranges::find(_faults, fault) != _faults.end())
        return;
    _faults.push_back(fault);
    say(place, what);
}

// These faults have a list of their own, so hasFaultIn and hasFaultAt do not see them. With a
// limit of 3, a fourth different cause at one place is dropped.
void Serializer::reportRunFault(const XmlNode& place, std::string_view what)
{
    auto fault = std::pair(place, std::string(what));
    // A cause may hold a value that changes at every run, and the place's first causes tell what is wrong.
    if (std::ranges::find(_runFaults, fault) != _runFaults.end() ||
        std::ranges::count(_runFaults, place, &decltype(fault)::first) >= runFaultsPerPlace)
        return;
    _runFaults.push_back(std::move(fault));
    say(place, what);
}

void Serializer::say(const XmlNode& place, std::string_view what)
{
    std::string where = place.origin();
    if (const int line = place.line())
        where += fmt::format("{}line {}", where.empty() ? "" : ", ", line);
    if (const std::string description = describedBy(place); !description.empty())
        where += fmt::format("{}{}", where.empty() ? "" : ", ", description);
    const std::string message = where.empty() ? std::string(what) : fmt::format("{}: {}", where, what);
    // The shipping game has no log, and a modder must still learn what keeps the file from being used.
    Logger::errorOrReport(this, "deserialize", message, message);
}

void Serializer::reportFault(const XmlNode& element, const std::exception& error)
{
    // XmlReader passes a PlacedError up unchanged, so its element is the innermost one. Other
    // errors carry no place and fall back on the given element.
    const auto* placed = dynamic_cast<const PlacedError*>(&error);
    reportFault(placed ? placed->element : element, error.what());
}

void Serializer::reportFieldFault(const Object* owner, const XmlNode& place, std::string_view what)
{
    // The nearest holder decides: a field of an entity inside a group is a fault, while a field
    // directly in the group is just logged.
    if (const XmlNode holder = describedElement(place); holder && holder.name() != "group")
        reportFault(place, what);
    else
        Logger::error(owner, "deserialize", "{} {}", what, reportXMLPath(place));
}

bool Serializer::hasFaultIn(const XmlNode& element) const
{
    return std::ranges::any_of(_faults,
                               [&](const auto& fault) { return fault.first.isInDocumentOf(element); });
}

// The element must match exactly; a fault of one of its children does not count.
bool Serializer::hasFaultAt(const XmlNode& place) const
{
    return std::ranges::find(_faults, place, &decltype(_faults)::value_type::first) != _faults.end();
}

void Serializer::noteLeftOut(const std::string& entity, const std::string& component)
{
    if (!entity.empty())
        _leftOut.emplace(entity, component);
}

bool Serializer::isLeftOut(const std::string& entity, const std::string& component) const
{
    // After noteLeftOut("Bird", "Wing"), that component is left out but the entity is not. After
    // noteLeftOut("Bird"), its components count as left out too.
    return !entity.empty() && (_leftOut.contains({entity, ""}) ||
                               (!component.empty() && _leftOut.contains({entity, component})));
}

std::string Serializer::reportXMLPath(const XmlNode& element)
{
    std::string path;
    // The walk goes from the element up to the root and puts each step in front, so the root comes
    // first. An empty element gives "()".
    for (XmlNode step = element; step; step = step.parent()) {
        const std::string name =
            step.hasAttribute("name") ? fmt::format(" name=\"{}\"", step.attribute("name")) : "";
        path = fmt::format("<{}{}>{}{}", step.name(), name, path.empty() ? "" : " --> ", path);
    }
    return '(' + path + ')';
}

} // namespace dve
