/*
 * Carries one declared asset from its entry to the embedded provider. Callers first use
 * checkDeclared, then resolveKind, whose extension lookup needs a source, and last registerAs with
 * the kind found.
 */
#include "engine/resource/bundle/BundleEntry.h"

#include "engine/debug/Logger.h"
#include "engine/resource/DataResource.h"
#include "engine/resource/bundle/ResourceBundle.h"
#include "engine/resource/provider/EmbeddedResourceProvider.h"
#include "engine/serialization/TypeUtility.h"

namespace dve {

namespace {

// Gives a name and not a class, so that resolveKind can look up a default, a mapped and an
// explicit name in the same way.
std::string kindNameByExtension(const std::string& source, const Object* bundle, std::string_view method)
{
    const std::string extension = ResourceBundle::extensionOf(source);
    if (const auto found = ResourceBundle::ExtensionTypes().find(extension);
        found != ResourceBundle::ExtensionTypes().end())
        return found->second;
    Logger::warn(bundle, method,
                 "No resource type specified for extension '.{0}'. Add one with "
                 "ResourceBundle::ExtensionTypes()[\"{0}\"] = \"com.example.CustomResource\". "
                 "Defaulting to generic DataResource.",
                 extension);
    return classOf<DataResource>().dottedName();
}

} // namespace

bool BundleEntry::checkDeclared(const Object* bundle, std::string_view method) const
{
    // A value of none also catches an asset whose content never came.
    if (!source.empty() && !value.isNone())
        return true;
    Logger::error(bundle, method,
                  "A resource in the resource bundle with the name '{}' has failed to embed "
                  "properly. Check that its entry has both a source and a value.",
                  name);
    return false;
}

const Class* BundleEntry::resolveKind(const Object* bundle, std::string_view method,
                                      std::string_view subject) const
{
    // An explicit className wins, and then neither the extension lookup nor its warning happens.
    // With an empty one, "level.xml" is looked up by its extension.
    const std::string kindName = className.empty() ? kindNameByExtension(source, bundle, method) : className;
    const Class* kind = TypeUtility::getClassDescription(kindName);
    if (!kind)
        Logger::error(bundle, "ResourceBundle",
                      "The {0} '{1}' specified for the embedded asset '{2}' could not be found. "
                      "Check the name. Do you call DVE.registerType({1}); somewhere?",
                      subject, kindName, source);
    return kind;
}

void BundleEntry::registerAs(const Class& kind) const
{
    // Null when the value is the content itself, which is then registered as it stands. Otherwise
    // the asset makes the content and is passed along with it.
    EmbeddedAsset* asset = value.as<EmbeddedAsset>();
    EmbeddedResourceProvider::instance().registerResource(source, kind, asset ? asset->instantiate() : value,
                                                          asset);
}

} // namespace dve
