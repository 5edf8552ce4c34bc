/*
 * Converts one level between its descriptor element and a LevelDescription, and looks up entries
 * in it by name. Reading sorts the child entries by tag into files, groups and resources; an entry
 * that cannot be used is skipped, so the rest of the level is still read. Writing puts out files,
 * then resources, then groups, which keeps the order within each kind but not the mixture of the
 * source.
 */
#include "engine/core/levels/LevelDescription.h"

#include "engine/resource/Resource.h"
#include "engine/resource/bundle/ResourceBundle.h"
#include "engine/serialization/Serializer.h"
#include "engine/serialization/TypeUtility.h"

namespace dve {

namespace {

/// None when the entry's kind is unknown.
std::optional<ResourceDescription> readResource(const XmlNode& entry)
{
    ResourceDescription resource{entry.attribute("filename")};
    resource.fileLocation =
        entry.hasAttribute("filelocation") ? entry.attribute("filelocation") : resource.fileName;
    // Any value but exactly "false" counts as true, even an empty one or "0"; without the
    // attribute the resource is not a bundle.
    resource.externalBundle = entry.hasAttribute("external") && entry.attribute("external") != "false";
    // A type that is given wins. Otherwise the kind follows from the location and not from the
    // cache name, which need not look like a file.
    resource.resourceClassType = entry.hasAttribute("type")
                                     ? TypeUtility::getClassDescription(entry.attribute("type"))
                                     : ResourceBundle::kindOfFile(resource.fileLocation);
    // appendTo() dereferences the class without a check, so a resource without one must not get
    // into a level.
    if (!resource.resourceClassType || !resource.resourceClassType->isA(classOf<Resource>()))
        return std::nullopt;
    return resource;
}

} // namespace

LevelDescription LevelDescription::read(const XmlNode& element, UnknownTags& unknownTags)
{
    LevelDescription level{element.attribute("name"), toInt32(stringToNumber(element.attribute("index")))};
    level.element = element;
    Serializer& serializer = Serializer::instance();
    for (const XmlNode& entry : element.children()) {
        const std::string_view tag = entry.name();
        const std::string_view nameAttribute = tag == "group" ? "name" : "filename";
        const std::string name = entry.attribute(nameAttribute);
        const bool isKnown = tag == "file" || tag == "group" || tag == "resource";
        // The tag is put in the set at its first fault and reported only then. After one file
        // entry without a filename, further ones are left out silently, in later levels too, since
        // the caller passes the same set for each.
        if (!isKnown || name.empty()) {
            // A file of another kind holds the same few tags over and over.
            if (unknownTags.emplace(tag).second)
                serializer.reportFault(
                    entry, isKnown ? fmt::format("the {} is left out: it has no {}", tag, nameAttribute)
                                   : fmt::format("{} is left out: a level holds only file, group and "
                                                 "resource entries",
                                                 tag));
        } else if (tag != "resource")
            (tag == "file" ? level.files : level.groups).push_back(name);
        else if (const auto resource = readResource(entry))
            level.resources.push_back(*resource);
        else
            serializer.reportFault(entry,
                                   fmt::format("the resource {} is left out: it is of no known kind", name));
    }
    return level;
}

// The location, type and external flag are written even where the source left them to their
// defaults, so reading the result does not depend on guessing the kind from the file.
void LevelDescription::appendTo(const XmlNode& descriptor) const
{
    const XmlNode element = descriptor.appendChild("level");
    element.setAttribute("index", std::to_string(index));
    element.setAttribute("name", name);
    for (const std::string& file : files)
        element.appendChild("file").setAttribute("filename", file);
    for (const ResourceDescription& resource : resources) {
        const XmlNode entry = element.appendChild("resource");
        entry.setAttribute("filename", resource.fileName);
        entry.setAttribute("filelocation", resource.fileLocation);
        entry.setAttribute("type", resource.resourceClassType->name());
        entry.setAttribute("external", resource.externalBundle ? "true" : "false");
    }
    for (const std::string& group : groups)
        element.appendChild("group").setAttribute("name", group);
}

// The pointer leads into the resources vector and is valid only until that list changes.
const ResourceDescription* LevelDescription::getResourceDescription(const std::string& fileName) const
{
    const auto found = std::ranges::find(resources, fileName, &ResourceDescription::fileName);
    return found == resources.end() ? nullptr : &*found;
}

XmlNode LevelDescription::groupEntry(const std::string& group) const
{
    for (const XmlNode& entry : element.children())
        if (entry.name() == "group" && entry.attribute("name") == group)
            return entry;
    return {};
}

} // namespace dve
