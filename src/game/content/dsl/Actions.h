#pragma once

#include "game/content/dsl/Conditions.h"

namespace quillmoor {

/// One step of a rule or of a logic map's state.
struct Action {
    /// The same action under another label, which is what editors and logs show of it.
    Action named(const std::string& label) const;

    Datum step;
};

using Actions = std::vector<Action>;

/// What a setter writes, and the conversion that goes with it.
struct Source {
    Source(int number);
    Source(double number);
    Source(const char* text);
    Source(Point point);
    Source(std::string conversion, Datum value);

    std::string conversion;
    Datum value;
};

/// Evaluated at each write, with the entity as `Self`.
Source expr(const std::string& expression);
Source valueOf(const std::string& path);

/// Writes once, when its list becomes active.
Action set(const std::string& path, const Source& source);
/// Writes in every tick in which its list is active.
Action keep(const std::string& path, const Source& source);

enum class Easing { Linear, SineIn, SineInOut };

/// Moves a property between the values of two expressions. It is cut off when its list stops.
struct TweenAction : Action {
    TweenAction& delayed(double seconds);
    TweenAction& eased(Easing easing);
    /// There and back within the duration.
    TweenAction& pingPong();
    /// Goes on when its list stops, and is not restarted while it runs.
    TweenAction& toCompletion();
    TweenAction& then(const Action& next);
};

TweenAction tween(const std::string& path, const std::string& from, const std::string& to, double seconds);

/// Runs an action after a delay. It is cancelled when its list stops.
struct TimerStep : Action {
    /// Goes on when its list stops.
    TimerStep& toCompletion();
};

TimerStep after(double seconds, const Action& action);

/// Tests the conditions once, at the moment it runs. As conditions of the rule itself they would also set
/// it off by turning true later, under a finger that is still down.
Action onlyIf(const Conditions& conditions, const Actions& actions);

/// The coordinates are expressions.
Action spawn(const std::string& templateName, const std::string& x, const std::string& y);
Action destroyEntity();
Action playSound(const std::string& fileName);
Action call(const std::string& methodPath);

Action store(const std::string& storeName, const std::string& key, const std::string& expression);
Action load(const std::string& storeName, const std::string& key, const std::string& path);
/// Loads only a score that a run can make, or a text of its digits. Anything else loads nothing, and is named
/// once.
Action loadScore(const std::string& storeName, const std::string& key, const std::string& path);

// Both leave the sound alone.
Action pauseGame();
Action resumeGame();

/// Characters that no address may hold are percent-encoded, so none can end the expression that quotes it.
Action openPage(const std::string& address);
Action hideBanner();

} // namespace quillmoor
