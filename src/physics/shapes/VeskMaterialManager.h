#pragma once

#include "foundation/Runtime.h"
#include "physics/shapes/MaterialVO.h"

namespace dve {

/// The process-wide table of the materials that shapes can name. It starts with six presets.
class VeskMaterialManager final : public Object {
    DVE_CLASS(VeskMaterialManager)

public:
    static VeskMaterialManager& instance() { return Runtime::get<VeskMaterialManager>(); }

    /// Replaces any material of that name.
    void addMaterial(Name name, SurfaceMaterial* material);
    void removeMaterial(Name name) { _materials->members().erase(name); }
    /// These two give null for an unknown name.
    SurfaceMaterial* getMaterial(Name name) const;
    MaterialVO* getMaterialVO(Name name) const;
    std::vector<Ref<MaterialVO>> getAllmaterials() const;

    /// Of `MaterialVO`, by name.
    const Ref<Dictionary>& materials() const { return _materials; }
    void setMaterials(Ref<Dictionary> table) { _materials = table ? table : makeRef<Dictionary>(); }

private:
    template <class T, class... Args>
    friend Ref<T> makeRef(Args&&...);

    VeskMaterialManager();

    Ref<Dictionary> _materials = makeRef<Dictionary>();
};

} // namespace dve
