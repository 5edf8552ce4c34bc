#include "game/content/controllers/Controllers.h"

namespace quillmoor {

namespace {

constexpr const char* highScores = "HighScores";
constexpr const char* bestScorePath = "#Globals.Data.BestScore";

void addGameStates(Template& game)
{
    game.stateMachine(
        "GameStateMachine", gameStarted,
        {{gameStarted},
         {.name = sceneSetup, .next = gameLoaded},
         {.name = gameLoaded, .next = gameRunning},
         {.name = gameRunning, .next = gameOver, .when = "#StokeTxt.Properties.stoke", .equals = "0"},
         {gamePaused},
         {gameOver}});
    game.logicMap("Logic_StateMachine", "@GameStateMachine")
        .on(gameLoaded, stoke.setTo(1, "UpdatePlayerStoke"), score.setTo(0, "UpdatePlayerScore"))
        .on(gameRunning, resumeGame())
        .on(gamePaused, pauseGame());
}

/// "BestScore" ticks before the machine and "LastBestScore" after it. So a run that is lost raises the best
/// score in the tick in which it ends, and stores it in the next.
void addBestScore(Template& game)
{
    const Condition runEnded = is("@GameStateMachine.currentState", gameOver);
    const auto display = [](const char* key) {
        return loadScore(highScores, key, "#TopScoreTxt.Renderer.text").named("DisplayBestScore");
    };

    // A kill between those two ticks leaves the new best under "NewBestScore" only. So the game's first tick
    // finishes that write before anything reads "BestScore", and the best is the larger of the two keys.
    game.property("newBestScore", 0);
    const std::string newBest = "@Properties.newBestScore";
    game.rule("FinishBestScore")
        .then(
            loadScore(highScores, "BestScore", bestScorePath).named("BestScoreGlobalProperty"),
            loadScore(highScores, "NewBestScore", newBest).named("NewBestScoreLoad"),
            onlyIf({above(newBest, bestScorePath)},
                   {store(highScores, "BestScore", "Self.Properties.newBestScore").named("BestScoreStore")}));

    game.logicMap("Load_BestScore", "@GameStateMachine")
        .on(sceneSetup, loadScore(highScores, "BestScore", bestScorePath).named("BestScoreGlobalProperty"));
    game.rule("BestScore")
        .whenAll(runEnded)
        .then(store(highScores, "BestScore", "Globals.Data.BestScore").named("BestScoreGlobalProperty"));
    // Whatever beats the best under "NewBestScore" counts at the next start. A run that is quit forfeits its
    // score, so it must not write it there: only a run that has lost its last life beats the best.
    game.rule("LastBestScore")
        .whenAll(runEnded, is(stoke.path(), 0), above(score.path(), bestScorePath))
        .then(store(highScores, "NewBestScore", score.term()).named("NewBestScoreStore"),
              loadScore(highScores, "NewBestScore", bestScorePath).named("NewBestScoreLoad"),
              display("NewBestScore"))
        .otherwise(display("BestScore"));
}

void addMusic(Template& game)
{
    game.tickedComponent("Music", "com.dorvik.sound.BackgroundMusicComponent")
        .with("autoStart", false)
        .with("music", Datum::resource("MP3Resource", "TheGnar.mp3"));
    game.rule("Logic_MusicOff")
        .whenAny(is("#Globals.Data.soundsPlaying", 0), titlePageUp())
        .then(call("@Music.pause").named("MusicPauseMethod"))
        .otherwise(call("@Music.play").named("MusicPlayMethod"));
}

void addScreenClasses(Template& game)
{
    const std::string width = "#Game.Screen.screenResolutionX";
    const std::string height = "#Game.Screen.screenResolutionY";
    const auto classify = [](Screen screen) {
        return set("#Globals.Data.ScreenSize", static_cast<int>(screen)).named("SetScreenSizeGlobal");
    };

    game.rule("SetScreenSize_Lrg")
        .whenAll(above(width, 1280), above(height, 720))
        .then(classify(Screen::Large));
    game.rule("SetScreenSize_Med")
        .whenAll(below(width, 1281), below(height, 721), above(width, 800), above(height, 480))
        .then(classify(Screen::Medium));
    game.rule("SetScreenSize_Small")
        .whenAll(below(width, 801), below(height, 481))
        .then(classify(Screen::Small));
}

} // namespace

Template gameStateController()
{
    Template game("GlobalGameState", WhilePaused::Runs);
    placeMarker(game, {148.6, -76.4}, 0xFF0000, playField, 32);
    addGameStates(game);
    addBestScore(game);
    addMusic(game);
    addScreenClasses(game);
    return game;
}

} // namespace quillmoor
