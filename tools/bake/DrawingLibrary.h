#pragma once

#include "Formula.h"
#include "Image.h"

#include <pugixml.hpp>

#include <list>

namespace bake {

/// Every drawing in a folder's SVG files, by id. It resolves <use> itself, which lets a drawing come from
/// another file and take parameters.
class DrawingLibrary {
public:
    explicit DrawingLibrary(const Path& folder);

    /// The drawing's own (0, 0) lands on the pivot.
    Image render(const std::string& id, Size size, Position pivot = {}, const Parameters& arguments = {});

private:
    void load(const Path& file);
    pugi::xml_node find(const std::string& id) const;

    void copyNode(pugi::xml_node source, pugi::xml_node parent, const Parameters& scope);
    void copyRepeated(pugi::xml_node source, pugi::xml_node parent, Parameters scope);
    void copyElement(pugi::xml_node source, pugi::xml_node parent, const Parameters& scope);
    void expandUse(pugi::xml_node use, pugi::xml_node parent, const Parameters& scope);
    void place(const std::string& id, pugi::xml_node parent, Parameters scope, const Parameters& arguments);

    std::list<pugi::xml_document> _files;
    std::map<std::string, pugi::xml_node> _drawings;
    int _placed = 0;
};

} // namespace bake
