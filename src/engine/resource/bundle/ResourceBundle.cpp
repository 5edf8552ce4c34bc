#include "engine/resource/bundle/ResourceBundle.h"

#include "engine/debug/Logger.h"
#include "engine/resource/provider/ResourceProviderBase.h"
#include "engine/serialization/TypeUtility.h"
#include "foundation/Runtime.h"

namespace dve {

namespace {

struct ExtensionTable {
    std::map<std::string, std::string> kinds = {
        {"gtex", "com.dorvik.engine.resource.ImageResource"},
        {"fnt", "com.dorvik.engine.resource.DataResource"},
        {"png", "com.dorvik.engine.resource.ImageResource"},
        {"jpg", "com.dorvik.engine.resource.ImageResource"},
        {"gif", "com.dorvik.engine.resource.ImageResource"},
        {"bmp", "com.dorvik.engine.resource.ImageResource"},
        {"xml", "com.dorvik.engine.resource.XMLResource"},
        {"dvelevel", "com.dorvik.engine.resource.XMLResource"},
        {"vclip", "com.dorvik.engine.resource.ClipResource"},
        {"mp3", "com.dorvik.engine.resource.MP3Resource"},
        {"wav", "com.dorvik.engine.resource.WAVResource"},
        {"json", "com.dorvik.engine.resource.JSONResource"},
        {"skel", "com.dorvik.engine.resource.JSONResource"},
        {"pex", "com.dorvik.engine.resource.XMLResource"},
    };
};

} // namespace

void ResourceBundle::describe(ClassBuilder<ResourceBundle>& type)
{
    type.named("com.dorvik.engine.resource.ResourceBundle").extends<Object>();
}

std::map<std::string, std::string>& ResourceBundle::ExtensionTypes()
{
    return Runtime::get<ExtensionTable>().kinds;
}

std::string ResourceBundle::extensionOf(std::string_view filename)
{
    return toLowerCase(split(filename, '.').back());
}

const Class* ResourceBundle::kindOfFile(std::string_view filename)
{
    const auto found = ExtensionTypes().find(extensionOf(filename));
    return found != ExtensionTypes().end() ? TypeUtility::getClassDescription(found->second) : nullptr;
}

ResourceBundle::ResourceBundle(const std::vector<BundleEntry>& entries)
{
    ResourceProviderBase::requireStartedEngine();
    for (const BundleEntry& entry : entries)
        registerEntry(entry);
}

void ResourceBundle::registerEntry(const BundleEntry& entry) const
{
    constexpr std::string_view method = "ResourceBundle";
    if (!entry.checkDeclared(this, method))
        return;
    const Class* kind = entry.resolveKind(this, method, "resource type");
    if (!kind)
        return;
    if (kind->isA(classOf<Resource>()))
        entry.registerAs(*kind);
    else
        Logger::error(this, method,
                      "The resource type '{}' specified for the embedded asset '{}' is not a "
                      "subclass of Resource.  Please ensure that the resource class descends "
                      "properly from com.dorvik.engine.resource.Resource, and is defined correctly.",
                      kind->dottedName(), entry.source);
}

} // namespace dve
