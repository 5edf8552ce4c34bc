/*
 * Registers each entry while it is being constructed and keeps no state afterwards. An entry that
 * is incomplete, has no known kind or throws is skipped, and the rest go on.
 */
#include "engine/resource/bundle/ExternalResourceBundle.h"

#include "engine/resource/bundle/ExternalResourceManager.h"

namespace dve {

void ExternalResourceBundle::describe(ClassBuilder<ExternalResourceBundle>& type)
{
    type.named("com.dorvik.engine.resource.ExternalResourceBundle").extends<Object>();
}

ExternalResourceBundle::ExternalResourceBundle(const std::vector<BundleEntry>& entries)
{
    for (const BundleEntry& entry : entries)
        registerEntry(entry);
}

void ExternalResourceBundle::registerEntry(const BundleEntry& entry) const
{
    constexpr std::string_view method = "ExternalResourceBundle";
    if (!entry.checkDeclared(this, method))
        return;
    const Class* kind = entry.resolveKind(this, method, "external resource type");
    if (!kind)
        return;
    try {
        entry.registerAs(*kind);
    } catch (const Error&) {
        // The engine has not started, or the content cannot be made. The other entries may still do.
        return;
    }
    // Comes after registerAs, so the manager records only assets that the embedded provider has
    // accepted without an error.
    ExternalResourceManager::instance().registerResource({entry.source, kind, entry.value});
}

} // namespace dve
