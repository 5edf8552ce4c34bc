#pragma once

#include "foundation/reflection/Reflection.h"

// The record of the types that data must be able to name. Constructing a list, which only an editor does,
// offers its types to the `ClassRegistrar` under a plug-in's identifier; the engine's types must be
// registered by then.

namespace quillmoor {

/// The engine's types.
class DVEClassList final : public dve::Object {
    DVE_CLASS(DVEClassList)

public:
    explicit DVEClassList(const std::string& pluginId = "_*_");
};

/// The types of the rules system and of the controllers.
class GamesCoreClassList final : public dve::Object {
    DVE_CLASS(GamesCoreClassList)

public:
    explicit GamesCoreClassList(const std::string& pluginId = "_*_");
};

/// The types of advertising.
class AdmobClassList final : public dve::Object {
    DVE_CLASS(AdmobClassList)

public:
    explicit AdmobClassList(const std::string& pluginId = "_*_");
};

} // namespace quillmoor
