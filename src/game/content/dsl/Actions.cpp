/*
 * Builds the steps of rules and logic maps as `Datum` trees; nothing is run here. An action starts
 * from a typed, labelled object and gets its fields in the order in which they will be written.
 * Tweens and timers come with their defaults set, and their chained methods then replace single
 * fields in place. Paths and expressions pass through as text, while storage names and addresses
 * are first turned into quoted expressions.
 */
#include "game/content/dsl/Actions.h"

#include <fmt/format.h>

namespace quillmoor {

namespace {

Datum engineAction(const std::string& kind, const char* label)
{
    return Datum::object("com.dorvik.triggers.actions." + kind).with("label", label);
}

Datum gameAction(const std::string& kind, const char* label)
{
    return Datum::object("com.orvane.dve.triggers.actions." + kind).with("label", label);
}

// Takes the step by value, so the chain fills a copy of its own. The conversion goes into
// `propertyType` beside the value, whose own type may differ: `expr` pairs "Expression" with the
// class of an expression reference.
Action setter(Datum step, const std::string& path, const Source& source)
{
    return {step.with("property", path)
                .with("source", source.value)
                .with("propertyType", source.conversion)
                .with("passReferences", true)};
}

// Makes a text a string literal, since the fields it goes into are expressions. Nothing is
// escaped, so the text must hold no quote or backslash.
std::string quoted(const std::string& text)
{
    return '"' + text + '"';
}

Datum storageAction(const char* actionType, const std::string& storeName, const std::string& key)
{
    return gameAction("LocalStorageAction", "Local Storage")
        .with("actionType", actionType)
        .with("storageLocationNameExpression", quoted(storeName))
        .with("storageKeyExpression", quoted(key));
}

std::string withoutUnsafeCharacters(const std::string& address)
{
    std::string safe;
    // Unsigned, so that a byte of a multi-byte character counts as above '~' and prints as two hex
    // digits: a space becomes %20, and é in UTF-8 becomes %C3%A9. The percent sign itself passes,
    // so an address that is already encoded is not encoded twice.
    for (const unsigned char character : address) {
        if (character <= ' ' || character > '~' || character == '"' || character == '\\')
            safe += fmt::format("%{:02X}", character);
        else
            safe += static_cast<char>(character);
    }
    return safe;
}

} // namespace

// Works on a copy, in which `with` swaps the label. The result is a plain `Action`, so a tween or
// timer must be named after its own methods have been called.
Action Action::named(const std::string& label) const
{
    return {Datum(step).with("label", label)};
}

// The overload picks the type that is written: 1 goes out as an int, 1.0 as a Number.
Source::Source(int number) : Source("int", Datum(number).typed("int"))
{
}

Source::Source(double number) : Source("Number", Datum(number).typed("Number"))
{
}

Source::Source(const char* text) : Source("String", Datum(text).typed("String"))
{
}

Source::Source(Point point) : Source("Point", Datum(point).typed("Point"))
{
}

Source::Source(std::string conversion, Datum value)
    : conversion(std::move(conversion)), value(std::move(value))
{
}

Source expr(const std::string& expression)
{
    return {"Expression", Datum(expression).typed("com.dorvik.engine.scripting.ExpressionReference")};
}

Source valueOf(const std::string& path)
{
    return {"Reference", Datum(path).typed("com.dorvik.engine.entity.PropertyReference")};
}

Action set(const std::string& path, const Source& source)
{
    return setter(engineAction("PropertySetter", "Change Property"), path, source);
}

Action keep(const std::string& path, const Source& source)
{
    return setter(engineAction("ConstrainProperty", "Constrain Property"), path, source);
}

TweenAction& TweenAction::delayed(double seconds)
{
    step.with("delayReference", seconds);
    return *this;
}

TweenAction& TweenAction::eased(Easing easing)
{
    const bool linear = easing == Easing::Linear;
    // Read only for the sine easings: SineIn gives Sine with easeIn, SineInOut gives Sine with
    // easeInOut, and Linear gives Linear with easeNone.
    const char* sineFunction = easing == Easing::SineIn ? "easeIn" : "easeInOut";
    step.with("easingClass", fmt::format("com.dorvik.animation.easing.{}", linear ? "Linear" : "Sine"))
        .with("easingFunction", linear ? "easeNone" : sineFunction);
    return *this;
}

TweenAction& TweenAction::pingPong()
{
    step.with("pingpong", true);
    return *this;
}

TweenAction& TweenAction::toCompletion()
{
    // Spelled with a small t, unlike the timer's `runToCompletion`. Field names are matched
    // exactly, so the other spelling would add a new field and leave this one false.
    step.with("runtoCompletion", true);
    return *this;
}

TweenAction& TweenAction::then(const Action& next)
{
    // Stores a copy of the step, so later changes to `next` do not reach it, and a second call
    // replaces the first.
    step.with("action", next.step);
    return *this;
}

TweenAction tween(const std::string& path, const std::string& from, const std::string& to, double seconds)
{
    TweenAction action{{engineAction("InterpolateAction", "Interpolate Property")
                            .with("propertyReference", path)
                            .with("fromValueReference", from)
                            .with("valueReference", to)
                            .with("durationReference", seconds)
                            .with("repeatCountReference", 1)
                            .with("pingpong", false)
                            .with("runtoCompletion", false)}};
    return action.delayed(0).eased(Easing::Linear);
}

TimerStep& TimerStep::toCompletion()
{
    step.with("runToCompletion", true);
    return *this;
}

TimerStep after(double seconds, const Action& action)
{
    return {{gameAction("TimerAction", "Timer")
                 .with("intervalExpression", seconds)
                 .with("repeatCount", 1)
                 .with("limit", false)
                 .with("runToCompletion", false)
                 .with("action", action.step)}};
}

Action onlyIf(const Conditions& conditions, const Actions& actions)
{
    Datum step = gameAction("ConditionalTriggerAction", "Conditional Action").with("conditionsRule", "ALL");
    // Adds the bare tests, without the category wrapper that `Rule` puts around its conditions. An
    // empty list leaves its field out, since `[]` creates it on first use.
    for (const Condition& condition : conditions)
        step["conditionsList"].add(condition.test);
    for (const Action& action : actions)
        step["actionsList"].add(action.step);
    return {step};
}

Action spawn(const std::string& templateName, const std::string& x, const std::string& y)
{
    return {gameAction("SpawnEntity", "Spawn Entity")
                .with("entityName", templateName)
                .with("spawnGroupName", "SpawnedEntities")
                .with("relativeToEntity", false)
                .with("positionXExp", x)
                .with("positionYExp", y)
                .with("directionExp", 0)};
}

Action destroyEntity()
{
    return {gameAction("DestroyAction", "Destroy").with("deleteGroup", false)};
}

Action playSound(const std::string& fileName)
{
    return {
        gameAction("PlaySoundAction", "Play Sound").with("sound", Datum::resource("MP3Resource", fileName))};
}

Action call(const std::string& methodPath)
{
    return {engineAction("MethodInvoker", "Call Method").with("methodReference", methodPath)};
}

Action store(const std::string& storeName, const std::string& key, const std::string& expression)
{
    return {storageAction("STORE", storeName, key).with("valueExpression", expression)};
}

Action load(const std::string& storeName, const std::string& key, const std::string& path)
{
    return {storageAction("LOAD", storeName, key).with("storageLocationReference", path)};
}

Action loadScore(const std::string& storeName, const std::string& key, const std::string& path)
{
    // `with` returns a reference into the temporary that `load` made; it is copied into the result
    // before that temporary ends.
    return {load(storeName, key, path).step.with("scoresOnly", true)};
}

Action pauseGame()
{
    return {engineAction("PauseGameAction", "Pause Game").with("pauseSound", false)};
}

Action resumeGame()
{
    return {engineAction("UnPauseGameAction", "Un-Pause Game").with("unPauseSound", false)};
}

Action openPage(const std::string& address)
{
    // The order matters: quoting first would turn the outer quotes into %22 as well.
    return {gameAction("GoToURLAction", "GoTo URL")
                .with("urlExpression", quoted(withoutUnsafeCharacters(address)))};
}

Action hideBanner()
{
    return {Datum::object("com.kvo.triggers.actions.AdmobAction")
                .with("label", "Admob Ad")
                .with("adType", "Banner")
                .with("actionType", "hide")
                .with("adSizeIndex", 0)
                .with("bannerLocation", 2)
                .with("autoPreload", false)};
}

} // namespace quillmoor
