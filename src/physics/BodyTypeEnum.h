#pragma once

#include "engine/serialization/Enumerable.h"

namespace dve {

/// What moves a body: forces, only its own velocity, or nothing.
class BodyTypeEnum final : public Enumerable {
    DVE_CLASS(BodyTypeEnum)

public:
    static const BodyTypeEnum DYNAMIC;
    static const BodyTypeEnum KINEMATIC;
    static const BodyTypeEnum STATIC;

    const TypeMap& typeMap() const override;
    const Enumerable* defaultType() const override { return &DYNAMIC; }
};

} // namespace dve
