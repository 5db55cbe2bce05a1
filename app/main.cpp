/*
 * Turns the command line into one of three endings: an exit with the parser's code, a check of
 * level files, or the game.
 */
#include "app/GameLoop.h"
#include "app/LaunchOptions.h"
#include "app/LevelCheck.h"

int main(int argc, char** argv) {
    app::ParseOutcome parsed = app::ParseLaunchOptions(argc, argv, {});
    if (!parsed.options)
        return parsed.exitCode;
    if (!parsed.options->levelFilesToCheck.empty())
        return app::CheckLevelFiles(parsed.options->levelFilesToCheck,
                                    parsed.options->contentDirectory);
    return app::RunGame(*parsed.options);
}
