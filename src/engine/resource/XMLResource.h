#pragma once

#include "engine/resource/Resource.h"
#include "foundation/markup/XmlNode.h"

namespace dve {

/// An XML document, from a `ByteArray` or a text.
class XMLResource final : public Resource {
    DVE_CLASS(XMLResource)

public:
    /// The root element; none until loaded.
    const XmlNode& XMLData() const { return _document; }

    void initialize(const Value& content) override;

private:
    bool onContentReady(const Value& content) override;

    XmlNode _document;
    /// Cleared for good by a document that does not parse.
    bool _valid = true;
};

} // namespace dve
