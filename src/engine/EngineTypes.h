#pragma once

namespace dve {

/// Makes every class of the engine findable by its qualified name. It builds no instance.
void registerEngineTypes();

} // namespace dve
