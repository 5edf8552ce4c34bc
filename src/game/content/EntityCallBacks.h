#pragma once

namespace quillmoor {

/// Constructing this registers a factory for each of the game's templates, under "CB_" and its name.
///
/// The factories belong to the template manager and outlive this object.
class EntityCallBacks final {
public:
    EntityCallBacks();
};

} // namespace quillmoor
