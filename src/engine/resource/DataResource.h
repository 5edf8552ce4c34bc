#pragma once

#include "engine/resource/Resource.h"
#include "foundation/values/ByteArray.h"

namespace dve {

/// The bytes of a file as they are.
class DataResource final : public Resource {
    DVE_CLASS(DataResource)

public:
    /// Null until loaded. New content empties the buffer that it replaces.
    const Ref<ByteArray>& data() const { return _data; }

    void initialize(const Value& content) override { processLoadedContent(content); }

private:
    bool onContentReady(const Value& content) override;

    Ref<ByteArray> _data;
};

} // namespace dve
