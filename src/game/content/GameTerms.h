#pragma once

#include "game/content/dsl/Template.h"

#include <fmt/format.h>

// The words that the templates share: the game's states, the screen classes, the counters.

namespace quillmoor {

inline constexpr const char* gameStarted = "GAME_STARTED";
inline constexpr const char* sceneSetup = "SCENE_SETUP";
inline constexpr const char* gameLoaded = "GAME_LOADED";
inline constexpr const char* gameRunning = "GAME_RUNNING";
inline constexpr const char* gamePaused = "GAME_PAUSED";
inline constexpr const char* gameOver = "GAME_OVER";

Condition gameIs(const char* state);
Action changeGameTo(const char* state);
LogicMap followGame(Template& entity, const std::string& name = "Logic_GameState");

/// Templates are laid out for the large class, and carry rules that adjust them for the other two.
enum class Screen { Large = 1, Medium, Small };

Condition screenIs(Screen screen);
Rule onScreen(Template& entity, Screen screen, const std::string& name);
// The rules "Logic_Scale_Med" and "Logic_Scale_Small".
Rule onMediumScreen(Template& entity);
Rule onSmallScreen(Template& entity);

Action scaleTo(Point scale);
Action scaleTo(double scale);
Action scaleBodyTo(double scale);

/// A hidden entity still takes touches and still collides.
Action hide();
Action show();

// For simple spatials; places are expressions.
Action moveTo(const std::string& place);
TweenAction slide(const std::string& from, const std::string& to, double seconds);
/// The resting place that the screen's class has chosen.
Action setStartX(const Source& x);
Action setStartY(const Source& y);
/// Adds the rule that puts the entity at its resting place whenever play starts or resumes.
void takeStartPlaceWhenRunning(Template& entity);

// For bodies; places and velocities are expressions.
Action moveBodyTo(const std::string& place);
TweenAction moveBody(const std::string& from, const std::string& to, double seconds);
Action setVelocity(const std::string& velocity);
Action stopMoving();
/// Keeps the body leaning with the slope.
Action tilt();
/// Keeps the body between a height and a margin above the screen's bottom edge.
Action keepInBand(int top, int bottomMargin);

Condition titlePageUp();
Action bringTitlePageBack();
Condition soundEffectsOn();
/// The player's bird has ridden in, and is not being knocked back.
Condition playerAtHome();

/// One of the three numbers that the game shows. Whoever changes it also rewrites its text.
struct Counter {
    std::string path() const { return fmt::format("#{}.Properties.{}", entity, field); }
    std::string textPath() const { return fmt::format("#{}.Renderer.text", entity); }
    /// How an expression reads it.
    std::string term() const { return fmt::format("Entity.{}.Properties.{}", entity, field); }

    Actions setTo(const Source& value, const std::string& label = {}) const;
    /// `change` continues an expression that starts with the present value: "+ 1".
    Actions changeBy(const std::string& change) const;

    const char* entity;
    const char* field;
    const char* updateLabel;
    const char* displayLabel;
};

inline constexpr Counter score{"ScoreTxt", "score", "UpdateScore", "UpdateScoreDisplay"};
/// The lives.
inline constexpr Counter stoke{"StokeTxt", "stoke", "UpdateStoke", "UpdateStokeDisplay"};
inline constexpr Counter snowballs{"SnowBallCount", "snowballs", "UpdateSnowballs", "UpdateSnowballDisplay"};

/// The spatial and the invisible square of an entity that only holds rules.
Datum& placeMarker(Template& entity, Point position, int color, Layer layer, int zIndex);

} // namespace quillmoor
