#pragma once

#include "foundation/reflection/Reflection.h"

namespace dve {

/// Who reports: an object, a class, the qualified name of a class that has no description, or nobody.
class Reporter {
public:
    Reporter(std::nullptr_t = nullptr) {}
    Reporter(const Object* object)
        : _className(object ? std::string_view(object->objectClass().name()) : "null")
    {
    }
    Reporter(const Class& type) : _className(type.name()) {}
    /// The characters must outlive the reporter: give a literal.
    constexpr explicit Reporter(std::string_view className) : _className(className) {}

    std::string_view className() const { return _className; }

private:
    std::string_view _className = "null";
};

/// One record of the log.
struct LogEntry {
    static constexpr std::string_view ERROR = "ERROR";
    static constexpr std::string_view WARNING = "WARNING";
    static constexpr std::string_view DEBUG = "DEBUG";
    static constexpr std::string_view INFO = "INFO";
    static constexpr std::string_view MESSAGE = "MESSAGE";

    std::string formattedMessage() const { return std::string(3 * std::max(depth, 0), ' ') + message; }

    Reporter reporter;
    std::string method;
    std::string message;
    /// The level's name.
    std::string type;
    int depth = 0;
};

} // namespace dve
