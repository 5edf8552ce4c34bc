/*
 * Keeps a document's text and the value parsed from it, parsing at once within initialize.
 */
#include "engine/resource/JSONResource.h"

#include "engine/debug/Logger.h"
#include "foundation/markup/Json.h"

namespace dve {

void JSONResource::describe(ClassBuilder<JSONResource>& type)
{
    type.named("com.dorvik.engine.resource.JSONResource")
        .editorData("extensions", "json")
        .extends<Resource>()
        .property("jsonData", &JSONResource::jsonData)
        .property("jsonString", &JSONResource::jsonString);
}

void JSONResource::initialize(const Value& content)
{
    _source = content.toText();
    try {
        processLoadedContent(parseJson(_source.str()));
    } catch (const FormatError& error) {
        Logger::print(this, "Got type error parsing JSON Object: {}", error.what());
        // Has to be cleared before the next call, in which onContentReady reads it to refuse the
        // null; the parser's message then becomes the reason for the failure.
        _valid = false;
        processLoadedContent(nullptr, error.what());
    }
}

bool JSONResource::onContentReady(const Value& content)
{
    if (_valid)
        _data = content;
    return _valid;
}

} // namespace dve
