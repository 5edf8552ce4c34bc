/*
 * Makes a scene follow a renderer: execute resolves the renderer, finds its scene and sets the
 * scene's tracking fields. The scene is remembered in _scene so that endTracking, called by stop
 * and destroy, can undo this later, even if the reference no longer resolves.
 */
#include "triggers/actions/media/TrackEntityAction.h"

#include "engine/debug/Logger.h"

namespace dve {

void TrackEntityAction::describe(ClassBuilder<TrackEntityAction>& type)
{
    using Self = TrackEntityAction;
    type.named("com.orvane.dve.triggers.actions.TrackEntityAction")
        .extends<BaseAction>()
        .field("trackingRendererReference", &Self::trackingRendererReference)
        .editorData("referenceType", "componentReference")
        .field("trackByOffset", &Self::trackByOffset)
        .property("trackingRenderer", &Self::trackingRenderer);
}

Value TrackEntityAction::execute()
{
    if (!trackingRendererReference || trackingRendererReference->property().empty()) {
        Logger::warn(this, "execute",
                     "No tracking renderer for scene defined so I can't track anything, Exiting...");
        return {};
    }
    const auto renderer = resolve<DisplayObjectRenderer>(trackingRendererReference);
    _trackingRenderer = renderer;
    // Gives null both when the renderer is missing or has no scene and when its scene is no
    // BaseScene; all of these end in the error below.
    auto* scene = renderer ? dynamic_cast<BaseScene*>(renderer->scene()) : nullptr;
    if (!scene) {
        Logger::error(this, "execute", "Tracking failed, no scene object could be found. Exiting...");
        return {};
    }
    // The offset is the sum of both positions at this moment: a scene at (-100, 0) and a renderer
    // at (300, 50) give (200, 50).
    scene->trackObject = renderer;
    scene->trackByOffset = trackByOffset;
    *scene->trackOffset = scene->position() + renderer->position();
    _scene = scene;
    return {};
}

void TrackEntityAction::stop()
{
    endTracking();
    BaseAction::stop();
}

void TrackEntityAction::destroy()
{
    endTracking();
    destroyAndDrop(trackingRendererReference);
    _trackingRenderer = nullptr;
    BaseAction::destroy();
}

void TrackEntityAction::endTracking()
{
    // Emptying _scene first makes a second call do nothing, as when destroy follows stop. The lock
    // fails if the scene has gone in the meantime, and then there is nothing to reset.
    if (const auto scene = std::exchange(_scene, nullptr).lock())
        scene->trackObject = nullptr;
}

} // namespace dve
