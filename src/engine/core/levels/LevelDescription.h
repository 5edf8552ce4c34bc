#pragma once

#include "foundation/markup/XmlNode.h"

#include <set>

namespace dve {

class Reporter;

/// One resource that a level loads before its groups are built.
struct ResourceDescription {
    /// Its name in the resource cache.
    std::string fileName;
    std::string fileLocation;
    const Class* resourceClassType = nullptr;
    /// The file is a bundle of further resources.
    bool externalBundle = false;
};

/// What one level consists of.
struct LevelDescription {
    /// The tags of the entries that a reading of the descriptor has named as unknown or without a name, each
    /// once, however many levels hold them.
    using UnknownTags = std::set<std::string, std::less<>>;

    /// Reads a level's element of the descriptor. An entry that makes no sense is left out, and said as a
    /// fault of the file, which the game cannot then use.
    static LevelDescription read(const XmlNode& element, UnknownTags& unknownTags);
    void appendTo(const XmlNode& descriptor) const;

    /// The first of that name, or null.
    const ResourceDescription* getResourceDescription(const std::string& fileName) const;
    /// The descriptor's first entry of the group, where what is wrong with it is said; none for a level
    /// that was described in code.
    XmlNode groupEntry(const std::string& group) const;

    std::string name;
    int index = 0;
    std::vector<ResourceDescription> resources;
    std::vector<std::string> files;
    /// In the order in which they are built.
    std::vector<std::string> groups;
    /// The descriptor's element that the level was read from, if any.
    XmlNode element;
};

} // namespace dve
