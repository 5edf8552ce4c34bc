#pragma once

#include "foundation/values/Value.h"

// What `target[key]` means for every kind of value. On null and undefined each is a `TypeError`.

namespace dve {

/// Arrays and texts have a `length`; texts, numbers and truth values have no other member.
Value readMember(const Value& target, const Value& key);
void writeMember(const Value& target, const Value& key, const Value& value);
bool removeMember(const Value& target, const Value& key);

} // namespace dve
