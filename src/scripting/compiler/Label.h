#pragma once

#include "scripting/machine/Word.h"

namespace dve {

/// The target of jumps, which may be written before it is placed.
struct Label {
    /// Makes it unplaced again, with no jump waiting.
    void initialize() { *this = {}; }
    void commitAddress(Address placedAt) { *this = {placedAt, true}; }

    /// Until it is placed, the last word that refers to it; each such word holds the one before.
    Address address = noAddress;
    /// Whether it is placed.
    bool isExists = false;
};

} // namespace dve
