#include "app/GameLoop.h"
#include "app/LaunchOptions.h"

int main(int argc, char** argv) {
    app::ParseOutcome parsed = app::ParseLaunchOptions(argc, argv, NOKTHAR_CONTENT_DIR);
    if (!parsed.options)
        return parsed.exitCode;
    return app::RunGame(*parsed.options);
}
