// Writes plain and tamper-resistant preferences in a loop until it is killed. After every step
// whose writes have all returned it prints the step number on stdout: from then on the step is
// promised to be on disk.
//   nokthar_prefs_writer DATA_DIRECTORY FIRST_STEP
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <spdlog/spdlog.h>

#include "engine/storage/PreferencesSession.h"
#include "tests/safety/writer/WrittenValues.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DATA_DIRECTORY FIRST_STEP\n", argv[0]);
        return 2;
    }
    spdlog::set_level(spdlog::level::warn);
    auto session = engine::PreferencesSession::OpenFile(argv[1]);
    if (!session)
        return 3;
    auto& prefs = session->prefs();
    auto& secure = session->secure();
    for (std::int64_t step = std::strtoll(argv[2], nullptr, 10);; ++step) {
        const int value = static_cast<int>(step);
        const bool stored = prefs.SetInt("PLAY_COUNTER", value) &&
                            prefs.SetString(safety::StepKey(step), safety::StepText(step)) &&
                            secure.SetInt("COINS", value) &&
                            prefs.SetFloat("MANSION_CASUAL_TIME", static_cast<float>(value)) &&
                            secure.SetString("NEXT_VIDEO", safety::NextVideoText(step)) &&
                            secure.SetInt("HOSPITAL_LEVEL", safety::UnlockAt(step));
        if (!stored)
            return 4;
        const std::string line = std::to_string(step) + "\n";
        if (::write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            return 5;
    }
}
