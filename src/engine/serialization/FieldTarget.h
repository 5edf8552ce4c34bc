#pragma once

#include "foundation/markup/XmlNode.h"

namespace dve {

/// The field or container item that an element is read into.
struct FieldTarget {
    /// The present value; undefined when there is none, or it cannot be read.
    Value load() const;
    /// A refusal is logged, and the reading goes on.
    void store(const Value& value) const;
    /// Null for a dynamic member or an item.
    const Member* declaration() const;

    Weak<Object> owner;
    Name name;
    XmlNode element;
};

} // namespace dve
