/*
 * Parses bytes or text into an XML document and keeps its root. Wrong content and parse errors are
 * passed on as null content with a message, not thrown.
 */
#include "engine/resource/XMLResource.h"

#include "engine/debug/Logger.h"
#include "foundation/values/ByteArray.h"

namespace dve {

void XMLResource::describe(ClassBuilder<XMLResource>& type)
{
    type.named("com.dorvik.engine.resource.XMLResource")
        .editorData("extensions", "xml")
        .extends<Resource>()
        .property("XMLData", &XMLResource::XMLData);
}

void XMLResource::initialize(const Value& content)
{
    if (!content.isText() && !content.as<ByteArray>())
        return processLoadedContent(nullptr, "The content is neither bytes nor text.");
    try {
        processLoadedContent(toValue(XmlNode::parse(content.toString())));
    } catch (const FormatError& error) {
        Logger::print(this, "Got type error parsing XML: {}", error.what());
        // Cleared before the null content is handed on, because onContentReady reads it and must
        // refuse.
        _valid = false;
        processLoadedContent(nullptr, error.what());
    }
}

bool XMLResource::onContentReady(const Value& content)
{
    if (!_valid || content.isNone())
        return false;
    // Reached only by a parsed document, so a failure leaves the root element none.
    _document = fromValue<XmlNode>(content);
    return true;
}

} // namespace dve
