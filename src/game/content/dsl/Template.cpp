/*
 * Assembles an entity from named components and writes them as XML. Placing comes first: `place`
 * or `body` stores the spatial's name and placement, and a renderer made later copies the
 * placement and binds itself to that spatial by path. `sprite` and `animations` also record the
 * atlas and the highest frame used, which `lastFrame` reports. The references that are returned
 * point to the stored components, so callers can still change fields.
 */
#include "game/content/dsl/Template.h"

#include "foundation/Error.h"
#include "foundation/Strings.h"
#include "foundation/markup/XmlNode.h"

#include <fmt/format.h>

namespace quillmoor {

namespace {

// The empty entity means the one that holds the field; sprites and their animations share this
// sheet.
const ComponentLink ownSheet{{}, "SpriteSheet"};

Datum stateOf(const State& state)
{
    const std::string package = "com.dorvik.components.stateMachine.";
    Datum description = Datum::object(package + "BasicState");
    // A state without `next` gets no transitions, so the machine does not leave it by itself.
    if (!state.next)
        return description;
    Datum transition = Datum::object(package + "Transition").with("targetState", state.next);
    // Retyping keeps the target that is already set. `equals` must be given along with `when`,
    // since a null text cannot become a `Datum`. So gameRunning moves to gameOver once the stoke
    // reads "0", while sceneSetup, without a path, keeps the plain transition.
    if (state.when)
        transition.typed(package + "PropertyTransition")
            .with("property", state.when)
            .with("value", state.equals);
    description["transitions"].add(transition);
    return description;
}

Datum shapeOf(const Collider& collider)
{
    Datum shape = Datum::object("com.dorvik.vesk.PolygonCollisionShape");
    for (const Point vertex : collider.vertices)
        shape["vertices"].add(Datum(vertex).typed("Point"));
    // The shape starts as a polygon and turns into a circle only if there are no vertices, so a
    // radius given beside vertices is ignored.
    if (collider.vertices.empty())
        shape.typed("com.dorvik.vesk.CircleCollisionShape")
            .with("radius", collider.radius)
            .with("position", collider.center);
    return shape.with("isTrigger", collider.isSensor)
        .with("friction", 1)
        .with("rollingFriction", 0.01)
        .with("restitution", 0.3)
        .with("shapeScale", uniform(collider.scale));
}

Datum animationOf(const Animation& animation)
{
    Datum info = Datum::object("com.dorvik.rendering2D.AnimationControllerInfo").with("customFrames", true);
    // Both ends count: 3 to 5 lists 3, 4 and 5. A last frame below the first leaves the list out.
    for (int frame = animation.firstFrame; frame <= animation.lastFrame; ++frame)
        info["customFrameList"].add(Datum(frame).typed("int"));
    return info.with("frameRate", animation.frameRate)
        .with("loop", animation.loops)
        .with("maxFrameDelay", 1000)
        .with("priority", 0)
        .with("spriteSheet", ownSheet);
}

/// Comes after every other setting, since a physics spatial makes its body as soon as it has a manager.
void linkSpatial(Datum& spatial)
{
    spatial.with("spatialManager", ComponentLink{sceneEntityName, "SpatialManager"})
        .with("spriteForPointChecks", ComponentLink{{}, "Renderer"});
}

} // namespace

Template::Template(std::string name, WhilePaused whilePaused)
    : _name(std::move(name)), _ignoresTimeScale(whilePaused == WhilePaused::Runs)
{
}

Rule Template::rule(const std::string& name)
{
    // "ALL" stands for a rule that calls neither `whenAll` nor `whenAny`; either of them replaces
    // it. The returned `Rule` refers to the stored component and must not outlive the template.
    return Rule(
        tickedComponent(name, "com.orvane.dve.triggers.RulesComponent").with("conditionsRule", "ALL"));
}

LogicMap Template::logicMap(const std::string& name, const std::string& machinePath)
{
    return LogicMap(tickedComponent(name, "com.orvane.dve.triggers.LogicMapComponent")
                        .with("stateMachineReference", machinePath));
}

void Template::stateMachine(const std::string& name, const char* defaultState,
                            const std::vector<State>& states)
{
    // No current state is written: the machine would enter it unheard by the logic maps.
    Datum machine =
        Datum::object("com.dorvik.components.stateMachine.Machine").with("defaultState", defaultState);
    // Each state becomes a field under its name, in list order; a repeated name would replace the
    // earlier state.
    for (const State& state : states)
        machine["states"].with(state.name, stateOf(state));
    tickedComponent(name, "com.dorvik.components.stateMachine.FSMComponent")
        .with("paused", false)
        .with("stateMachine", machine);
}

Template& Template::property(const std::string& name, int value)
{
    // Uses `[]` rather than `component`, which would throw on a second property: the first call
    // creates the holder and later ones add to it.
    _components["Properties"]
        .typed("com.dorvik.engine.components.DataComponent")
        .with(name, Datum(value).typed("int"));
    return *this;
}

void Template::place(const Placement& placement, const char* spatialName)
{
    linkSpatial(spatial(spatialName, "com.dorvik.rendering2D.SimpleSpatialComponent", placement));
}

void Template::body(const Placement& placement, const Collider& collider)
{
    Datum& body = spatial("Spatial", "com.dorvik.vesk.VeskSpatialComponent", placement)
                      .with("bodyType", Datum("KINEMATIC").typed("com.dorvik.vesk.BodyTypeEnum"))
                      .with("canMove", true)
                      .with("canRotate", true)
                      .with("collidesContinuously", false)
                      .with("debugDisplayEnabled", false)
                      .with("autoAlign", true)
                      .with("gravity", Point())
                      .with("collisionType", collider.type);
    for (const std::string& type : collider.collidesWith)
        body["collidesWithTypes"]["typeNames"].add(type);
    body["collisionShapes"].add(shapeOf(collider));
    linkSpatial(body.with("collisionShapeScale", uniform(collider.scale)));
}

Datum& Template::sprite(Frame frame, const Look& look)
{
    const std::string atlas = frame.atlas;
    // Keeps the pointer, not a copy, so the name must outlive the template, as the atlas constants
    // do.
    _atlas = frame.atlas;
    _lastFrame = std::max(_lastFrame, frame.index);
    component(ownSheet.component, "com.dorvik.gpu2D.spritesheet.SpriteSheetComponentG2D")
        .with("cached", true)
        .with("center", look.pivot)
        .with("image", Datum::resource("ImageResource", atlas + ".png"))
        .with("divider", Datum::object("com.dorvik.rendering2D.spritesheet.TexturePackerSheetDivider")
                             .with("resource", Datum::resource("JSONResource", atlas + ".json")));
    return renderer("SpriteSheetRendererG2D", look)
        .with("mouseEnabled", false)
        .with("overrideSizePerFrame", true)
        .with("spriteIndex", frame.index)
        .with("spriteSheetProperty", "@SpriteSheet")
        .with("spriteSheet", ownSheet);
}

Datum& Template::picture(const std::string& fileName, const Look& look)
{
    return renderer("SpriteRendererG2D", look).with("mouseEnabled", false).with("fileName", fileName);
}

Datum& Template::touchablePicture(const std::string& fileName, const Look& look)
{
    const std::string area = "TouchArea";
    // Needs a spatial that is already placed; otherwise `at` throws. This replaces the link to the
    // renderer that `linkSpatial` set, so points are checked against the touch area instead.
    _components.at(_spatialName).with("spriteForPointChecks", ComponentLink{{}, area});
    shape(area, 0x33FFFF, look);
    // `keep` copies the scale in every tick, so the area follows a picture that is being scaled.
    rule(area + "Scale").then(keep("@" + area + ".scale", valueOf("@Renderer.scale")));
    return picture(fileName, look);
}

Datum& Template::scrollingPicture(const std::string& fileName, Point scrollSpeed, const Look& look)
{
    // Replaces two settings of `renderer`: the position keeps its fraction, and pixel snapping is
    // off. Unlike `picture`, this one also has the mouse enabled.
    return renderer("ScrollingBitmapRendererG2D", look)
        .with("position", _placement.position)
        .with("snapToNearestPixels", false)
        .with("mouseEnabled", true)
        .with("autoCorrectImageSize", true)
        .with("scrollSpeed", scrollSpeed)
        .with("fileName", fileName);
}

Datum& Template::rectangle(int color, const Look& look)
{
    return shape("Renderer", color, look);
}

Datum& Template::shape(const std::string& name, int color, const Look& look)
{
    // The alpha of `look` is overridden with 0, so the shape stays invisible until something
    // raises it.
    return renderer("BitmapShapeRendererG2D", look, name)
        .with("alpha", 0)
        .with("isSquare", true)
        .with("isCircle", false)
        .with("fillColor", color)
        .with("fillAlpha", 0.5)
        .with("lineColor", 0x00FF00)
        .with("lineSize", 0)
        .with("lineAlpha", 0);
}

Datum& Template::text(const std::string& text, const std::string& font, int color, const Look& look)
{
    return renderer("UITextRendererComponentG2D", look)
        .with("fontData", Datum::resource("DataResource", font + ".fnt"))
        .with("fontImage", Datum::resource("ImageResource", font + ".png"))
        .with("fontColor", color)
        .with("fontSize", 30)
        .with("fontBold", false)
        .with("fontItalic", false)
        .with("autoResize", true)
        .with("wordWrap", false)
        .with("type", "dynamic")
        .with("text", text);
}

void Template::animations(const std::string& name, const char* defaultName,
                          const std::vector<Animation>& animations)
{
    // The controller writes the frame number into the renderer's `spriteIndex`, so the template
    // needs a sprite as well.
    Datum& controller = component(name, "com.dorvik.rendering2D.AnimationController")
                            .with("ignoreTimeScale", _ignoresTimeScale)
                            .with("paused", false)
                            .with("currentFrameReference", "@Renderer.spriteIndex")
                            .with("spriteSheetReference", "@Renderer.spriteSheet")
                            .with("defaultAnimation", defaultName);
    for (const Animation& animation : animations)
        controller["animations"].with(animation.name, animationOf(animation));
    // Widens the range that `lastFrame` reports: a sprite at frame 4 with an animation from 10 to
    // 17 gives 17.
    for (const Animation& animation : animations)
        _lastFrame = std::max(_lastFrame, animation.lastFrame);
}

std::optional<Frame> Template::lastFrame() const
{
    // Empty until `sprite` has set an atlas, even if animations were added.
    return _atlas ? std::optional<Frame>({_atlas, _lastFrame}) : std::nullopt;
}

Datum& Template::component(const std::string& name, const std::string& type)
{
    // `emplace` leaves an existing entry alone, so a clash is noticed and throws instead of
    // overwriting the first component.
    const auto [entry, isNew] = _components.emplace(name, Datum::object(type));
    if (!isNew)
        throw dve::Error(fmt::format("The template {} has two components named {}.", _name, name));
    return entry->second;
}

Datum& Template::tickedComponent(const std::string& name, const std::string& type)
{
    // The last of these puts the component into the tick list, so that tick order is component order.
    return component(name, type)
        .with("updatePriority", 0)
        .with("ignoreTimeScale", _ignoresTimeScale)
        .with("registerForTicks", true);
}

void Template::writeTo(const dve::XmlNode& entity, std::vector<DeferredLink>* deferred) const
{
    for (const auto& [name, description] : _components) {
        const dve::XmlNode element = entity.appendChild("component");
        // Must come before the contents, because a deferred link reads this name to build its
        // path.
        element.setAttribute("name", name);
        description.writeTo(element, deferred);
    }
}

bool Template::TickOrder::operator()(const std::string& left, const std::string& right) const
{
    // Compared in lower case, since "Zoo" would otherwise come before "ant". BestScore thus sorts
    // before GameStateMachine, and LastBestScore after it. Names that differ only in case count as
    // the same.
    return dve::toLowerCase(left) < dve::toLowerCase(right);
}

Datum& Template::spatial(const char* name, const std::string& type, const Placement& placement)
{
    // Remembered for the renderers, which are added later; after a second spatial, new renderers
    // would follow that one.
    _spatialName = name;
    _placement = placement;
    return tickedComponent(name, type)
        .with("position", placement.position)
        .with("size", placement.size)
        .with("rotation", placement.rotation)
        .with("linearVelocity", Point())
        .with("angularVelocity", 0);
}

Datum& Template::renderer(const std::string& kind, const Look& look, const std::string& name)
{
    // Leads to paths such as "@Spatial.position", through which the renderer is tied to its
    // spatial beyond the start values below.
    const std::string spatialPath = "@" + _spatialName;
    // The start position is cut towards zero, not rounded down: {105.25, -47.3} becomes {105,
    // -47}.
    return component(name, "com.dorvik.gpu2D." + kind)
        .with("ignoreTimeScale", _ignoresTimeScale)
        .with("layerIndex", look.layer.index)
        .with("zIndex", look.zIndex)
        .with("rendererOrder", 0)
        .with("renderKey", 0)
        .with("blendMode", "normal")
        .with("alpha", look.alpha)
        .with("snapToNearestPixels", true)
        .with("position", Point{std::trunc(_placement.position.x), std::trunc(_placement.position.y)})
        .with("positionOffset", Point())
        .with("size", _placement.size)
        .with("scale", look.scale)
        .with("registrationPoint", look.pivot)
        .with("rotation", _placement.rotation)
        .with("rotationOffset", 0)
        .with("positionProperty", spatialPath + ".position")
        .with("sizeProperty", spatialPath + ".size")
        .with("rotationProperty", spatialPath + ".rotation")
        .with("scene", ComponentLink{sceneEntityName, look.layer.scene});
}

} // namespace quillmoor
