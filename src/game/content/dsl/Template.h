#pragma once

#include "game/content/dsl/Rule.h"
#include "game/content/dsl/Settings.h"

#include <map>
#include <optional>

namespace quillmoor {

/// Whether an entity stands still while the game is paused.
enum class WhilePaused { Stops, Runs };

/// The description of an entity, from which both its callback and the level file are made.
///
/// Components may be given in any order. They are added, and so they tick, in the order of their names
/// without regard to case.
class Template {
public:
    explicit Template(std::string name, WhilePaused whilePaused = WhilePaused::Stops);

    const std::string& name() const { return _name; }

    Rule rule(const std::string& name);
    LogicMap logicMap(const std::string& name, const std::string& machinePath);
    void stateMachine(const std::string& name, const char* defaultState, const std::vector<State>& states);
    /// Adds a whole number to the component "Properties".
    Template& property(const std::string& name, int value);

    /// The spatial of an entity that nothing collides with.
    void place(const Placement& placement, const char* spatialName = "BasicSpatial");
    /// The kinematic body "Spatial".
    void body(const Placement& placement, const Collider& collider);

    // Each adds the component "Renderer", which follows the spatial; so give that first.
    Datum& sprite(Frame frame, const Look& look);
    Datum& picture(const std::string& fileName, const Look& look);
    /// A picture that takes touches over the whole of its place, even when its file cannot be read: a
    /// renderer without its picture answers no point check, so an invisible rectangle, "TouchArea", lies
    /// where the picture does, at the picture's scale, and answers them in its stead.
    Datum& touchablePicture(const std::string& fileName, const Look& look);
    Datum& scrollingPicture(const std::string& fileName, Point scrollSpeed, const Look& look);
    /// Starts hidden, whatever the look says, but takes touches all the same.
    Datum& rectangle(int color, const Look& look);
    Datum& text(const std::string& text, const std::string& font, int color, const Look& look);

    /// Plays frames of the sprite's atlas.
    void animations(const std::string& name, const char* defaultName,
                    const std::vector<Animation>& animations);
    /// The last frame of its atlas that the sprite shows, first or in an animation; none without a sprite.
    std::optional<Frame> lastFrame() const;

    /// Any other component.
    Datum& component(const std::string& name, const std::string& type);
    Datum& tickedComponent(const std::string& name, const std::string& type);

    /// Appends the components to an entity's element; see `Datum::writeTo`.
    void writeTo(const dve::XmlNode& entity, std::vector<DeferredLink>* deferred = nullptr) const;

private:
    struct TickOrder {
        bool operator()(const std::string& left, const std::string& right) const;
    };

    Datum& spatial(const char* name, const std::string& type, const Placement& placement);
    Datum& renderer(const std::string& kind, const Look& look, const std::string& name = "Renderer");
    Datum& shape(const std::string& name, int color, const Look& look);

    std::string _name;
    bool _ignoresTimeScale;
    const char* _atlas = nullptr;
    int _lastFrame = 0;
    std::string _spatialName;
    Placement _placement;
    std::map<std::string, Datum, TickOrder> _components;
};

using Templates = std::vector<Template>;

/// One template for each row of a table.
Templates family(const auto& rows, const auto& describe)
{
    Templates templates;
    for (const auto& row : rows)
        templates.push_back(describe(row));
    return templates;
}

} // namespace quillmoor
