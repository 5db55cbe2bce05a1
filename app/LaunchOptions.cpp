/*
 * Turns the command line into a LaunchOptions value or an exit code. Options with a usable default
 * are bound straight to their field, while those that must tell "not given" from a value go
 * through a local first and are copied after parsing. Checks attached to the options refuse bad
 * values during the parse, so the conversions at the end can rely on them. An outcome without
 * options means the program should end with the given code.
 */
#include "app/LaunchOptions.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <limits>

#include "engine/core/Application.h"

namespace app {

ParseOutcome ParseLaunchOptions(int argc, const char* const* argv,
                                const std::filesystem::path& defaultContentDirectory) {
    LaunchOptions options;
    // Set before parsing, so it holds unless --content-dir gives a non-empty folder.
    options.contentDirectory = defaultContentDirectory;
    CLI::App cli{"Nokthar - collect the money bags, hide from the monster, escape.", "nokthar"};
    cli.set_version_flag("--version", "nokthar " + engine::Application::version());
    cli.add_flag("--headless", options.headless,
                 "run without window or sound device, with a fixed 1/60 s frame");
    // -1 stands for "not given"; the range check keeps a user from entering it, and 0 remains a
    // valid budget of no frames.
    int frames = -1;
    cli.add_option("--frames", frames, "quit after N frames")
        ->check(CLI::Range(0, std::numeric_limits<int>::max()));
    cli.add_option("--seed", options.seed, "seed of the run; the same seed gives the same run");
    std::string dataDirectory;
    cli.add_option("--data-dir", dataDirectory,
                   "keep settings, saves, caches and logs all in this folder (default: the XDG "
                   "folders, e.g. ~/.config/nokthar, ~/.local/share/nokthar)");
    std::string contentDirectory;
    cli.add_option("--content-dir", contentDirectory,
                   "where the game's content lives (default: share/nokthar beside the program)");
    cli.add_option("--language", options.language,
                   "language of the texts, e.g. en (default: the one chosen in the options, "
                   "else LC_ALL, LC_MESSAGES or LANG; English when there are no texts in it)");
    cli.add_flag("--verbose", options.verbose,
                 "log everything to the console, and the frame rate once a minute");
    cli.add_flag("--touch", options.touch,
                 "play a window by touch: the mouse is a finger, touch controls show");
    cli.add_flag("--show-fps", options.showFps, "show the frame rate (F3 toggles it)");
    cli.add_option("--custom-face", options.customFace,
                   "the picture the Custom monster wears (as chosen in its window)");
    // Kept as text because "unlimited" is allowed beside the numbers; empty means the saved
    // setting applies.
    std::string frameCap;
    cli.add_option("--frame-cap", frameCap,
                   "hold a window to 30, 60 or 120 frames a second, or unlimited, for this run "
                   "(default: the FrameRateCap setting, else 60)")
        ->check(CLI::IsMember({"30", "60", "120", "unlimited"}));
    // A plain flag could not tell "off" from "not given", and only the latter leaves the choice to
    // the saved setting.
    std::string vsync;
    cli.add_option("--vsync", vsync, "wait for the display's refresh, for this run (default: on)")
        ->check(CLI::IsMember({"on", "off"}));
    cli.add_option("--render-scale", options.renderScale,
                   "draw the 3-D picture this much smaller on each side, blown up with sharp "
                   "pixels (default: 0.5 on a software renderer, 1 on a GPU, or the saved setting)")
        ->check(CLI::Range(0.25f, 1.0f));

    std::string consent;
    cli.add_option("--consent", consent,
                   "answer the privacy-consent question without asking (kept like an answer)")
        ->check(CLI::IsMember({"yes", "no"}));

    // The names here and in the next three options must equal what game::ToString returns for the
    // enum values. The game loop's Parse compares them and silently takes its first value when
    // none matches, so a name added only here would start the wrong round.
    cli.add_option("--level", options.level, "open a round in this level at once")
        ->check(CLI::IsMember({"Mansion", "Hospital", "School"}));
    cli.add_option("--enemy", options.enemy, "the round's monster (with --level)")
        ->check(
            CLI::IsMember({"Krasue", "Charlie", "Dog", "Custom", "Sandbox", "Double", "Witch"}));
    cli.add_option("--mode", options.mode, "the round's mode (with --level)")
        ->check(CLI::IsMember({"STANDARD", "ENDLESS", "HALLOWEEN", "PIXEL"}));
    cli.add_option("--difficulty", options.difficulty, "the round's difficulty (with --level)")
        ->check(CLI::IsMember({"Casual", "Easy", "Normal", "Hard", "Nightmare"}));

    cli.add_flag("--autoplay", options.autoplay,
                 "let the autoplay player play whole rounds and print how each went");
    // At least one round, which keeps the "played all" test in AutoplayLoop::Finish meaningful.
    cli.add_option("--rounds", options.rounds, "rounds the autoplay player plays")
        ->check(CLI::Range(1, 100000));
    cli.add_flag("--json", options.json, "after the autoplay rounds, print a JSON summary");
    cli.add_option("--round-time-limit", options.roundTimeLimit,
                   "seconds of game time after which an autoplay round is timed out")
        ->check(CLI::Range(1.0f, 86400.0f));
    // Starts as a real choice rather than empty, so the comparison after parsing needs no "not
    // given" case.
    std::string offers = "decline";
    cli.add_option("--offers", offers,
                   "what the autoplay player does with a video offer: take (watch it to the end) "
                   "or decline (default)")
        ->check(CLI::IsMember({"take", "decline"}));

    CLI::App* level = cli.add_subcommand("level", "level file tools");
    CLI::App* check = level->add_subcommand("check", "validate level files and list what is wrong");
    check->add_option("files", options.levelFilesToCheck, "level files")->required();
    // Applies once "level" is typed: "nokthar level" alone is a usage error, while a start without
    // any subcommand stays valid.
    level->require_subcommand(1);

    try {
        // Fills the bound fields and locals, so nothing read from them before this point comes
        // from the user. Failed checks and the help and version flags all leave by exception.
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // --help and --version end well; anything else is a usage error, 2 as every command
        // line tool says it.
        const int printed = cli.exit(error);
        // exit has already printed the help, version or error text. Its own code for a usage error
        // varies with the kind of error, so every non-zero one is replaced by a single code.
        return {std::nullopt, printed == 0 ? 0 : kBadCommandLineExitCode};
    }
    if (frames >= 0)
        options.frames = frames;
    if (!dataDirectory.empty())
        options.dataDirectory = dataDirectory;
    if (!contentDirectory.empty())
        options.contentDirectory = contentDirectory;
    // "unlimited" becomes 0 and "30" becomes 30. stoi cannot throw here, since the membership
    // check has let through only those three numbers besides "unlimited".
    if (!frameCap.empty())
        options.frameCap = frameCap == "unlimited" ? 0 : std::stoi(frameCap);
    if (!vsync.empty())
        options.vsync = vsync == "on";
    // Left unset when the option is missing, so "no" and "not answered" stay different.
    if (!consent.empty())
        options.consent = consent == "yes";
    options.takeOffers = offers == "take";
    return {options, 0};
}

}  // namespace app
