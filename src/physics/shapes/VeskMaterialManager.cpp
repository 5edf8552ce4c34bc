/*
 * Keeps records of materials in a dictionary and finds them by name. The constructor fills in the
 * presets, which can then be replaced or removed like any other entry; setMaterials swaps the
 * whole table, presets included. Both getMaterial and getAllmaterials look entries up through
 * getMaterialVO.
 */
#include "physics/shapes/VeskMaterialManager.h"

namespace dve {

void VeskMaterialManager::describe(ClassBuilder<VeskMaterialManager>& type)
{
    using Self = VeskMaterialManager;
    type.named("com.dorvik.vesk.VeskMaterialManager")
        .staticProperty("instance", [] { return &instance(); })
        .property("materials", &Self::materials, &Self::setMaterials)
        .typeHint("com.dorvik.vesk.MaterialVO")
        .method("addMaterial", &Self::addMaterial)
        .method("removeMaterial", &Self::removeMaterial)
        .method("getMaterial", &Self::getMaterial)
        .method("getMaterialVO", &Self::getMaterialVO)
        .method("getAllmaterials", &Self::getAllmaterials);
}

VeskMaterialManager::VeskMaterialManager()
{
    // The preset's own reference lasts until the end of the statement, by which time the new
    // record holds one.
    addMaterial("Glass", SurfaceMaterial::glass().get());
    addMaterial("Ice", SurfaceMaterial::ice().get());
    addMaterial("Rubber", SurfaceMaterial::rubber().get());
    addMaterial("Sand", SurfaceMaterial::sand().get());
    addMaterial("Steel", SurfaceMaterial::steel().get());
    addMaterial("Wood", SurfaceMaterial::wood().get());
}

void VeskMaterialManager::addMaterial(Name name, SurfaceMaterial* material)
{
    // A new record is made each time, so one fetched earlier under this name keeps its former
    // material.
    _materials->members().set(name, makeRef<MaterialVO>(name, material));
}

SurfaceMaterial* VeskMaterialManager::getMaterial(Name name) const
{
    const MaterialVO* record = getMaterialVO(name);
    // Null can also mean that the record exists but was added without a material.
    return record ? record->material.get() : nullptr;
}

MaterialVO* VeskMaterialManager::getMaterialVO(Name name) const
{
    const Value* record = _materials->members().find(name);
    return record ? record->as<MaterialVO>() : nullptr;
}

std::vector<Ref<MaterialVO>> VeskMaterialManager::getAllmaterials() const
{
    std::vector<Ref<MaterialVO>> records;
    // Entries for which getMaterialVO gives null are left out, so the list can be shorter than the
    // table.
    for (const Name name : _materials->memberNames())
        if (MaterialVO* record = getMaterialVO(name))
            records.emplace_back(record);
    return records;
}

} // namespace dve
