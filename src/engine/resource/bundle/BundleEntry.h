#pragma once

#include "engine/resource/EmbeddedAsset.h"

namespace dve {

/// One asset that a bundle declares.
struct BundleEntry {
    /// Whether it has a source and a value; if not, that is logged.
    bool checkDeclared(const Object* bundle, std::string_view method) const;
    /// The class of `className`, else the kind for the source's extension, else `DataResource` with a
    /// warning. Null, and logged, when no class has that name.
    const Class* resolveKind(const Object* bundle, std::string_view method, std::string_view subject) const;
    /// Hands the content to the embedded provider.
    void registerAs(const Class& kind) const;

    /// Names the entry in messages.
    std::string name;
    /// The name by which the resource is requested.
    std::string source;
    /// An `EmbeddedAsset` that makes the content, or the content itself.
    Value value;
    /// The qualified name of the kind, where the extension is not to decide.
    std::string className;
};

} // namespace dve
