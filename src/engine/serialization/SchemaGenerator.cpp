/*
 * Keeps a map from dotted type names to classes and sends it as XML over a local connection. The
 * constructor seeds the map with basic types, and addClass and addClassName extend it.
 * generateSchema walks the map in name order, has describeType build an element for an entry, and
 * passes its text to send. Connection errors come back through onStatus, which shares the _failed
 * flag with the run.
 */
#include "engine/serialization/SchemaGenerator.h"

#include "engine/DVE.h"
#include "engine/debug/Logger.h"
#include "engine/serialization/TypeUtility.h"
#include "foundation/Runtime.h"

namespace dve {

namespace {

void appendAnnotations(const XmlNode& parent, const Annotations& annotations)
{
    for (const Annotation& annotation : annotations.all) {
        const XmlNode element = parent.appendChild("annotation");
        element.setAttribute("name", annotation.name);
        for (const auto& [key, value] : annotation.arguments) {
            const XmlNode argument = element.appendChild("argument");
            argument.setAttribute("key", key);
            argument.setAttribute("value", value);
        }
    }
}

// A property's access joins two words, so one that can be read and written gets "readwrite", and
// one that can only be read gets "read".
void appendMembers(const XmlNode& parent, const std::vector<Member>& members)
{
    for (const Member& member : members) {
        const bool isField = member.kind == Member::Kind::Field;
        const XmlNode element = parent.appendChild(member.isMethod() ? "method"
                                                   : isField         ? "field"
                                                                     : "property");
        element.setAttribute("name", member.name.str());
        element.setAttribute("type", member.type().name());
        if (member.kind == Member::Kind::Property)
            element.setAttribute("access", fmt::format("{}{}", member.isReadable() ? "read" : "",
                                                       member.isWritable() ? "write" : ""));
        for (const ClassGetter parameter : member.parameters)
            element.appendChild("parameter").setAttribute("type", parameter().name());
        appendAnnotations(element, member.annotations);
    }
}

} // namespace

void SchemaGenerator::describe(ClassBuilder<SchemaGenerator>& type)
{
    type.named("com.dorvik.engine.serialization.SchemaGenerator");
}

SchemaGenerator& SchemaGenerator::instance()
{
    return Runtime::get<SchemaGenerator>();
}

// getClassFromName throws for a name it cannot find, so these classes must be in the registry
// before this object is made.
SchemaGenerator::SchemaGenerator()
{
    for (const char* name :
         {"Point", "Rectangle", "Array", "Dictionary", "int", "uint", "Number", "Boolean", "String"})
        addClassName(name);
}

void SchemaGenerator::addClass(std::string_view name, const Class& type)
{
    // Both forms of a name share one entry, and a later class replaces an earlier one. The map
    // holds a bare pointer, so the class must outlive its entry.
    _types[ClassRegistry::dottedForm(name)] = &type;
}

void SchemaGenerator::addClassName(std::string_view name)
{
    addClass(name, TypeUtility::getClassFromName(name));
}

void SchemaGenerator::generateSchema()
{
    if (DVE::IS_SHIPPING_BUILD)
        return;
    _connection = makeRef<LocalConnection>("_SchemaConnection");
    _connection->status.add({this, &SchemaGenerator::onStatus});
    send("START", "");
    _failed = false;
    for (const auto& [name, type] : _types) {
        Logger::print(this, "Sending schema data for {}", name);
        // A description that cannot be sent costs just its own type: an "ERROR" follows, and the
        // loop carries on to "END".
        if (!send("TYPE", describeType(*type).toXmlString())) {
            const std::string problem = fmt::format("Schema data for {} is too big!", name);
            send("ERROR", problem);
            Logger::error(this, "GenerateSchema", "{}", problem);
        }
    }
    send("END", "");
}

XmlNode SchemaGenerator::describeType(const Class& type)
{
    const XmlNode element = XmlNode::create("type");
    element.setAttribute("name", type.name());
    element.setAttribute("dynamic", Value(type.isDynamic()).toString());
    element.setAttribute("final", Value(type.isFinal()).toString());
    // Bases run from the nearest to the root: for C derived from B derived from A, that is B, then
    // A.
    for (const Class* base = type.base(); base; base = base->base())
        element.appendChild("extends").setAttribute("type", base->name());
    for (const Class* implemented : type.interfaces())
        element.appendChild("implements").setAttribute("type", implemented->name());
    appendAnnotations(element, type.annotations());
    appendMembers(element, type.members());
    appendMembers(element.appendChild("static"), type.staticMembers());
    return element;
}

bool SchemaGenerator::send(std::string_view kind, std::string_view content)
{
    return _connection->send("OnSchemaReceived", {kind, content});
}

void SchemaGenerator::onStatus(const std::string& level)
{
    // The first error sets the flag and silences later ones, so three errors in a row give one log
    // line. The level is tested first, so other levels leave the flag alone.
    if (level == "error" && !std::exchange(_failed, true))
        Logger::error(this, "GenerateSchema", "Schema generation failed!");
}

} // namespace dve
