#pragma once

#include "engine/resource/bundle/ResourceBundle.h"

namespace dve {

/// Registers the assets of a bundle file that has arrived, and has the `ExternalResourceManager` record them.
class ExternalResourceBundle final : public Object {
    DVE_CLASS(ExternalResourceBundle)

public:
    static std::map<std::string, std::string>& ExtensionTypes() { return ResourceBundle::ExtensionTypes(); }

    explicit ExternalResourceBundle(const std::vector<BundleEntry>& entries);

private:
    void registerEntry(const BundleEntry& entry) const;
};

} // namespace dve
