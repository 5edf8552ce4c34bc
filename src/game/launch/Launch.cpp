/*
 * Takes the program from its command line to its exit status. The options are declared and parsed
 * first, so that help or a mistake ends the program before any runtime exists. Then the stage gets
 * its size and parameters, the log is connected, and the host runs the game. A failure is carried
 * out of the run as text and shown once the runtime is gone.
 */
#include "game/launch/Launch.h"

#include "engine/debug/Logger.h"
#include "game/Quillmoor.h"
#include "game/launch/CommandLine.h"
#include "game/launch/ScreenSize.h"
#include "game/launch/StandardErrorAppender.h"
#include "platform/stage/DesktopHost.h"
#include "platform/stage/Diagnostics.h"
#include "platform/stage/Stage.h"

#include <CLI/CLI.hpp>

namespace quillmoor {

using namespace dve;

namespace {

struct LaunchOptions {
    std::string screen = "1920x1080";
    bool fullScreen = false;
    std::vector<std::string> parameters;
};

// The parser keeps references to the members of options and writes to them while parsing, so
// options must outlive the parse.
void declareOptions(CLI::App& commandLine, LaunchOptions& options, Configuration configuration)
{
    commandLine
        .add_option("--screen", options.screen,
                    "The size that the game is laid out for; the window scales it")
        ->check(CLI::IsMember(screenSizes))
        ->type_name("WxH")
        ->capture_default_str();
    commandLine.add_flag("--fullscreen", options.fullScreen, "Fill the display");
    if (configuration == Configuration::Development)
        commandLine.add_option("--param", options.parameters, "A launch parameter, such as generateSchema=1")
            ->check([](const std::string& text) {
                // For the parser an empty text means that the value is accepted, and any other is
                // the complaint to print.
                return text.find('=') == std::string::npos ? "needs a '='" : "";
            })
            ->type_name("KEY=VALUE");
}

void prepareStage(const LaunchOptions& options)
{
    Stage& stage = Stage::instance();
    // The check on --screen admits only keys of this map. The default is not checked, so it must
    // be a key too, or at() throws.
    const ScreenSize size = screenSizes.at(options.screen);
    stage.setStageSize(size.width, size.height);
    for (const std::string& parameter : options.parameters) {
        // Splits at the first '=', so "a=b=c" sets "a" to "b=c". The option's check has made sure
        // that there is one, and a repeated key keeps its last value.
        const std::size_t equals = parameter.find('=');
        stage.parameters[parameter.substr(0, equals)] = parameter.substr(equals + 1);
    }
}

struct Outcome {
    int status;
    /// What made the game fail, after what was reported before it; empty if nothing did.
    std::string failure;
};

/// Plays until the window closes.
Outcome play(const LaunchOptions& options, Configuration configuration)
{
    // Declared first so that it outlasts everything below; it is destroyed on return, after the
    // outcome has taken its own copy of the failure text.
    const Runtime runtime;
    prepareStage(options);
    Logger::registerListener(makeRef<StandardErrorAppender>());
    const int status =
        DesktopHost::run({.title = "Quillmoor", .fullScreen = options.fullScreen},
                         [configuration] { Stage::instance().addChild(makeRef<Quillmoor>(configuration)); });
    return {status, Diagnostics::instance().failureWithCauses()};
}

} // namespace

int launch(int argc, char** argv, Configuration configuration)
{
    CLI::App commandLine("Quillmoor: ride down the slope, catch the snowflakes and keep your stoke.");
    LaunchOptions options;
    declareOptions(commandLine, options, configuration);
    // This asks whether there is a status, not whether it is nonzero, so the 0 after --help ends
    // the program here as well.
    if (const std::optional<int> status = parseCommandLine(commandLine, argc, argv))
        return *status;

    const auto [status, failure] = play(options, configuration);
    // Only once the runtime has let go of the system's devices and signals can the player end the program
    // while the box waits.
    if (!failure.empty())
        Diagnostics::showMessageBox("Quillmoor", failure);
    return status;
}

} // namespace quillmoor
