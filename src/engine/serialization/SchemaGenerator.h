#pragma once

#include "foundation/markup/XmlNode.h"
#include "platform/io/LocalConnection.h"

#include <map>

namespace dve {

/// Keeps the types registered with the facade, and on request describes them to an editor on this machine.
class SchemaGenerator final : public Object {
    DVE_CLASS(SchemaGenerator)

public:
    static SchemaGenerator& instance();

    SchemaGenerator();

    void addClass(std::string_view name, const Class& type);
    void addClassName(std::string_view name);
    /// By dotted name.
    const std::map<std::string, const Class*>& getRegisteredTypes() const { return _types; }

    /// Sends "START", a "TYPE" for each registered type, and "END". It does nothing when shipping.
    void generateSchema();

    /// A class with its members and every annotation, as the editor gets it.
    static XmlNode describeType(const Class& type);

private:
    bool send(std::string_view kind, std::string_view content);
    void onStatus(const std::string& level);

    std::map<std::string, const Class*> _types;
    Ref<LocalConnection> _connection;
    bool _failed = false;
};

} // namespace dve
