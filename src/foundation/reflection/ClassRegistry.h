#pragma once

#include "foundation/reflection/Reflection.h"

#include <string>
#include <unordered_map>

namespace dve {

/// The classes that data can find by name. The primitive types and the foundation's own are there from the
/// start; every other folder adds its classes in its `register…Types` function.
class ClassRegistry {
public:
    ClassRegistry();

    /// Adds the class along with its bases and interfaces. It builds no instance.
    void add(const Class& type);

    template <class... Types>
    void add()
    {
        (add(classOf<Types>()), ...);
    }

    /// By the dotted or the run-time form of the name; null when there is no such class.
    const Class* find(std::string_view name) const;

    /// In the order of their addition.
    const std::vector<const Class*>& all() const { return _all; }

    /// The name with its first "::" replaced by ".".
    static std::string dottedForm(std::string_view name);

private:
    std::unordered_map<std::string_view, const Class*> _byName;
    std::vector<const Class*> _all;
};

} // namespace dve
