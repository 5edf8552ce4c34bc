#pragma once

#include "engine/resource/bundle/BundleEntry.h"

#include <map>

namespace dve {

/// The base of the program's bundles of embedded assets. Constructing one registers them, so that requests
/// for their names are answered from memory:
///
///     Logos() : ResourceBundle({{"studio", "Studio.png", EmbeddedAsset::ofImage(studioPng)}}) {}
class ResourceBundle : public Object {
    DVE_CLASS(ResourceBundle)

public:
    /// From a lower-case extension to the qualified name of a resource kind. Code may add to it.
    static std::map<std::string, std::string>& ExtensionTypes();
    /// What follows the last full stop, or the whole name if it has none, in lower case.
    static std::string extensionOf(std::string_view filename);
    /// The kind that `ExtensionTypes` gives for a file; null without an entry, or if that names no class.
    static const Class* kindOfFile(std::string_view filename);

    /// An `Error` before the engine has started. An entry that cannot be registered is logged and skipped.
    explicit ResourceBundle(const std::vector<BundleEntry>& entries = {});

private:
    void registerEntry(const BundleEntry& entry) const;
};

} // namespace dve
