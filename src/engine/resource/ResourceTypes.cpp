/*
 * Adds the resource classes to the given registry in three groups: the kinds of file, the manager
 * with its event, and the bundle classes.
 */
#include "engine/resource/ResourceTypes.h"

#include "engine/resource/ClipResource.h"
#include "engine/resource/DataResource.h"
#include "engine/resource/ImageResource.h"
#include "engine/resource/JSONResource.h"
#include "engine/resource/MP3Resource.h"
#include "engine/resource/ResourceManager.h"
#include "engine/resource/WAVResource.h"
#include "engine/resource/XMLResource.h"
#include "engine/resource/bundle/ExternalResourceBundle.h"
#include "engine/resource/bundle/ExternalResourceManager.h"
#include "foundation/reflection/ClassRegistry.h"

namespace dve {

void registerResourceTypes(ClassRegistry& registry)
{
    // A new kind of file goes into this list, besides having a describe that gives its name and
    // members.
    registry.add<ClipResource, DataResource, ImageResource, JSONResource, MP3Resource, WAVResource,
                 XMLResource>();
    registry.add<ResourceEvent, ResourceManager>();
    registry.add<ResourceBundle, ExternalResourceBundle, ExternalResourceFile, ExternalResourceManager>();
}

} // namespace dve
