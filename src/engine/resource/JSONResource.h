#pragma once

#include "engine/resource/Resource.h"

namespace dve {

/// A JSON document, from a `ByteArray` or a text.
class JSONResource final : public Resource {
    DVE_CLASS(JSONResource)

public:
    /// Plain objects, arrays and primitives.
    const Value& jsonData() const { return _data; }
    const Text& jsonString() const { return _source; }

    void initialize(const Value& content) override;

private:
    bool onContentReady(const Value& content) override;

    Value _data = nullptr;
    Text _source;
    /// Cleared for good by a document that does not parse.
    bool _valid = true;
};

} // namespace dve
