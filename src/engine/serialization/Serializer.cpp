#include "engine/serialization/Serializer.h"

#include "engine/debug/Logger.h"
#include "engine/serialization/ReferenceNote.h"
#include "engine/serialization/TestForMetadata.h"
#include "engine/serialization/TypeUtility.h"
#include "engine/serialization/XmlReader.h"
#include "engine/serialization/XmlWriter.h"
#include "foundation/Runtime.h"

namespace dve {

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
    std::erase_if(_deferredReferences, [](const auto& note) { return note->isSettled(); });
}

void Serializer::reportMissingReferences()
{
    for (const auto& note : std::vector(_deferredReferences))
        note->reportMissing();
}

std::string Serializer::reportXMLPath(const XmlNode& element)
{
    std::string path;
    for (XmlNode step = element; step; step = step.parent()) {
        const std::string name =
            step.hasAttribute("name") ? fmt::format(" name=\"{}\"", step.attribute("name")) : "";
        path = fmt::format("<{}{}>{}{}", step.name(), name, path.empty() ? "" : " --> ", path);
    }
    return '(' + path + ')';
}

} // namespace dve
