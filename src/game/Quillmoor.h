#pragma once

#include "game/BaseGame.h"

namespace quillmoor {

/// The game's main class: adding it to the stage starts everything, once.
class Quillmoor final : public BaseGame {
    DVE_CLASS(Quillmoor)

public:
    explicit Quillmoor(Configuration configuration = Configuration::Shipping);

    void startUp() override;

private:
    void init() { startUp(); }
};

} // namespace quillmoor
