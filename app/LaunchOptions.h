#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the command line asked for.
struct LaunchOptions {
    bool headless = false;
    std::optional<int> frames;  ///< frames to run before quitting; none = until the game quits
    std::uint64_t seed = 1;
    std::filesystem::path dataDirectory;     ///< empty = the player's usual data directory
    std::filesystem::path contentDirectory;  ///< empty = found beside the program
    std::string language;                    ///< empty = the options' choice, else the locale's
    bool verbose = false;
    bool touch = false;      ///< in a window: the mouse acts as a finger and touch controls show
    std::string customFace;  ///< the Custom monster's picture for this run (PNG or JPEG)
    bool showFps = false;    ///< the frame-rate overlay from the start (F3 toggles it)
    std::optional<int> frameCap;       ///< 30, 60, 120 or 0 (unlimited) for this run [Hz]
    std::optional<bool> vsync;         ///< for this run; none = the player's setting
    std::optional<float> renderScale;  ///< the 3-D picture's side against the window's (0.25..1)
    std::vector<std::string> levelFilesToCheck;  ///< `nokthar level check FILE...`
    std::optional<bool> consent;  ///< --consent yes|no answers the privacy question unasked

    // A round to open at once, skipping the boot and the menus (names as in the game's tables).
    std::string level;  ///< "Mansion", "Hospital" or "School"; empty = boot normally
    std::string enemy = "Krasue";
    std::string mode = "STANDARD";
    std::string difficulty = "Normal";

    // The autoplay player plays whole rounds of the chosen level (the Mansion when none is given).
    bool autoplay = false;
    int rounds = 1;
    bool json = false;              ///< a JSON summary after the round lines
    float roundTimeLimit = 900.0f;  ///< an autoplay round still going after this is timed out [s]
    bool takeOffers = false;        ///< --offers take: the autoplay player watches the videos
};

constexpr int kBadCommandLineExitCode = 2;

struct ParseOutcome {
    std::optional<LaunchOptions> options;  ///< empty when the program should exit now
    int exitCode = 0;
};

// Parses argv with CLI11; --help and --version print and ask for an exit with code 0, a bad
// option prints the error and asks for an exit with kBadCommandLineExitCode.
ParseOutcome ParseLaunchOptions(int argc, const char* const* argv,
                                const std::filesystem::path& defaultContentDirectory);

}  // namespace app
