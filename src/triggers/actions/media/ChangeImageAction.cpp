/*
 * Finds the renderer behind a reference and hands it the new file name in the way its type needs.
 * The renderer is kept only as a weak reference, so the action does not keep it alive.
 */
#include "triggers/actions/media/ChangeImageAction.h"

#include "gpu2D/renderers/SpriteRendererG2D.h"
#include "rendering2D/renderers/SpriteRenderer.h"

namespace dve {

void ChangeImageAction::describe(ClassBuilder<ChangeImageAction>& type)
{
    using Self = ChangeImageAction;
    type.named("com.dorvik.triggers.actions.ChangeImageAction")
        .extends<BaseAction>()
        .field("rendererComponentRef", &Self::rendererComponentRef)
        .field("resourceFileName", &Self::resourceFileName)
        .field("embeddedAssetName", &Self::embeddedAssetName);
}

Value ChangeImageAction::execute()
{
    // An empty file name changes nothing, so this action cannot be used to clear an image.
    if (resourceFileName.empty() || !rendererComponentRef)
        return {};
    const auto renderer = resolveOnce(rendererComponentRef, _renderer);
    if (const auto sprite = renderer.as<SpriteRenderer>()) {
        sprite->setFileName(resourceFileName);
    } else if (const auto gpuSprite = renderer.as<SpriteRendererG2D>()) {
        // Clip renderers are recognised below by a member name and not by type, so one branch
        // serves them all.
        gpuSprite->setFileName(resourceFileName);
    } else if (renderer && renderer->hasMember("containingObjectName")) {
        // A clip renderer of either form. It looks for the symbol when the file arrives.
        renderer->setMember("containingObjectName", embeddedAssetName);
        // Set after the symbol, so that a file which arrives at once is not searched for the
        // former symbol.
        renderer->setMember("fileName", resourceFileName);
    }
    return {};
}

void ChangeImageAction::destroy()
{
    destroyAndDrop(rendererComponentRef);
    _renderer = nullptr;
    BaseAction::destroy();
}

} // namespace dve
