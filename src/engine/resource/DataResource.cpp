/*
 * Keeps a file's bytes undecoded, taking them over at once and refusing content that is not a
 * ByteArray.
 */
#include "engine/resource/DataResource.h"

#include "engine/debug/Logger.h"

namespace dve {

void DataResource::describe(ClassBuilder<DataResource>& type)
{
    type.named("com.dorvik.engine.resource.DataResource")
        .extends<Resource>()
        .property("data", &DataResource::data);
}

bool DataResource::onContentReady(const Value& content)
{
    ByteArray* buffer = content.as<ByteArray>();
    // The buffer is shared by reference, so offering the same one again must not empty it.
    if (_data && _data != buffer)
        _data->clear();
    if (!buffer) {
        Logger::error(this, "onContentReady", "A DataResource can only handle byte buffers.");
        return false;
    }
    _data = buffer;
    return true;
}

} // namespace dve
