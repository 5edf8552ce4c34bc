#pragma once

#include "engine/serialization/ISerializable.h"
#include "platform/rigidbody/SurfaceMaterial.h"

namespace dve {

/// A named entry of the material table.
class MaterialVO : public Object, public ISerializable {
    DVE_CLASS(MaterialVO)

public:
    explicit MaterialVO(Text name = {}, Ref<SurfaceMaterial> material = {})
        : material(std::move(material)), name(std::move(name))
    {
    }

    void serialize(const XmlNode& element) override;
    /// A missing value reads as 0.
    Value deserialize(const XmlNode& element) override;

    Ref<SurfaceMaterial> material;
    Text name;
};

} // namespace dve
