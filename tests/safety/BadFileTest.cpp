// Files the player or a download can spoil: each is refused with a message that names the file
// and says what is wrong, the game goes on with its defaults, and nothing crashes.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/SoundLibrary.h"
#include "engine/input/InputBindingsFile.h"
#include "engine/text/TermTable.h"
#include "game/levels/LevelLoader.h"
#include "game/services/Settings.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "tests/safety/FileSystemFaults.h"

namespace {

using storage_test::LogCapture;
using storage_test::TemporaryDirectory;

// Holds the intact samples, in a folder for each kind of file. The damage is done to copies in a
// temporary directory, so the samples stay as they are.
const std::filesystem::path kCorpus = NOKTHAR_FUZZ_CORPUS_DIR;
// 3 x 2^30 = 3221225472, the number the expected messages quote. It lies above 2^31, so a size
// kept in a signed 32-bit integer would not survive, and the `ull` keeps the shift itself from
// overflowing an int.
constexpr std::uintmax_t kEnormousBytes = 3ull << 30;  ///< sparse, so it costs no disk [bytes]

// The order matters: the test uses these values as indexes into damageNames, so a new kind needs
// its name at the same position there.
enum class Damage { Empty, Truncated, Binary, Enormous, Directory, Unreadable };

// Writes the damaged copy of a good file in place of the file the game reads.
void WriteDamaged(const std::filesystem::path& target, const std::filesystem::path& good,
                  Damage damage) {
    switch (damage) {
        case Damage::Empty:
            storage_test::WriteFile(target, "");
            break;
        // Keeps the first half of the bytes, wherever that cut falls, so the file starts out valid
        // and breaks off partway.
        case Damage::Truncated: {
            const std::string text = storage_test::ReadFile(good);
            storage_test::WriteFile(target, text.substr(0, text.size() / 2));
            break;
        }
        case Damage::Binary:
            // a sound file saved under the wrong name
            storage_test::WriteFile(target,
                                    storage_test::ReadFile(kCorpus / "audio_clip" / "takeIt.ogg"));
            break;
        // The file opens like JSON and is then stretched to its full size, the rest reading as
        // zero bytes. The messages expected for it quote the size and the limit, so the refusal
        // has to come from the length and not from parsing.
        case Damage::Enormous:
            storage_test::WriteFile(target, "{");
            std::filesystem::resize_file(target, kEnormousBytes);
            break;
        // Needs a path where nothing exists yet, which the fresh directory of each case provides.
        case Damage::Directory:
            std::filesystem::create_directory(target);
            break;
        // The content is good and is written first; taking the permissions away earlier would stop
        // this function from writing it.
        case Damage::Unreadable:
            storage_test::WriteFile(target, storage_test::ReadFile(good));
            std::filesystem::permissions(target, std::filesystem::perms::none);
            break;
    }
}

// One row of the test. `reader` has to match a name that Refusal compares with, since an unmatched
// name ends up with the settings reader.
struct BadFile {
    const char* reader;
    Damage damage;
    const char* message;  ///< what the refusal says, after the file name
};

// Reads the damaged file with the game's own reader; returns the refusal, empty if it was taken.
std::string Refusal(const std::string& reader, const std::filesystem::path& directory,
                    Damage damage) {
    // Each branch damages a copy under the file name it hands to its reader and reduces the
    // outcome to one string. An empty string means the reader did not refuse as it should, so the
    // caller has one thing to check.
    if (reader == "level") {
        const auto file = directory / "mansion.level";
        WriteDamaged(file, kCorpus / "level_file" / "two_floors.level", damage);
        const game::LevelLoadResult result = game::LoadLevelFile(file);
        if (result.ok() || result.errors.empty())
            return {};
        return result.errors.front().ToString();
    }
    if (reader == "texts") {
        const auto file = directory / "en.csv";
        WriteDamaged(file, kCorpus / "localization_csv" / "en.csv", damage);
        const engine::TermTable table = engine::TermTable::LoadFile(file);
        // A table that kept some entries counts as taken even if it also reported errors: a
        // refused file must leave no texts behind.
        if (table.size() != 0 || table.errors().empty())
            return {};
        return table.errors().front().ToString();
    }
    if (reader == "sound groups") {
        const auto file = directory / "groups.json";
        WriteDamaged(file, kCorpus / "sound_groups" / "groups.json", damage);
        engine::SoundLibrary library;
        // The library reports on the whole directory, so the problem that starts with this file's
        // path is picked out. `rfind` with position 0 tests for a prefix.
        for (const std::string& problem : library.LoadDirectory(directory)) {
            if (problem.rfind(file.string(), 0) == 0)
                return problem;
        }
        return {};
    }
    if (reader == "bindings") {
        const auto file = directory / "bindings.json";
        WriteDamaged(file, kCorpus / "bindings_file" / "bindings.json", damage);
        const auto result = engine::InputBindingsFile::Load(file);
        // A refusal takes three things together: the flag for defaults, bindings that really equal
        // the defaults, and exactly one error. A reader that sets the flag but keeps half-read
        // bindings fails here.
        if (!result.usedDefaults || result.bindings != engine::InputBindingsFile::Defaults() ||
            result.errors.size() != 1)
            return {};
        return result.errors.front();
    }
    const auto file = directory / game::Settings::kFileName;
    WriteDamaged(file, kCorpus / "settings_file" / "online.json", damage);
    // Settings are returned without an error list, so the refusal can be seen only in the log. The
    // capture has to be in place before Load runs.
    LogCapture log;
    const game::Settings settings = game::Settings::Load(directory, NOKTHAR_CONTENT_DIR);
    const game::Settings defaults = game::Settings::Defaults(NOKTHAR_CONTENT_DIR);
    const auto errors = log.LinesAt("error");
    // Both addresses must have fallen back to their defaults and exactly one error may be logged,
    // so a partly applied file counts as taken.
    if (settings.remoteConfigUrl != defaults.remoteConfigUrl ||
        settings.analyticsCollectorUrl != defaults.analyticsCollectorUrl || errors.size() != 1)
        return {};
    // Cuts the level word and its space from the captured line, so the text starts with the file
    // path like the results of the other readers.
    return errors.front().substr(std::string("error ").size());
}

TEST(BadFileTest, DamagedFilesAreRefusedWithTheFileAndWhatIsWrong) {
    // Each message is searched for as a fragment, so some rows give just the part that matters.
    // The binary level is refused at 1:5 because an Ogg file begins with the four letters OggS
    // followed by a zero byte. The size limits differ by reader: 4194304 bytes (4 MiB) for levels
    // and texts, 1048576 (1 MiB) for the three JSON files.
    const std::vector<BadFile> cases = {
        {"level", Damage::Empty, ": the level has no 'level' name"},
        {"level", Damage::Truncated, ":22: the file ends inside a section: 'end' is missing"},
        {"level", Damage::Binary, ":1:5: the level file is not text (byte 0x00)"},
        {"level", Damage::Enormous, ": the file is 3221225472 bytes, more than the 4194304"},
        {"level", Damage::Directory, ": the file is a directory"},
        {"level", Damage::Unreadable, ": cannot open the file: Permission denied"},
        {"texts", Damage::Enormous, ": the file is 3221225472 bytes, more than the 4194304"},
        {"texts", Damage::Directory, ": the file is a directory"},
        {"texts", Damage::Unreadable, ": cannot open the file: Permission denied"},
        {"sound groups", Damage::Empty, ": not valid JSON"},
        {"sound groups", Damage::Enormous, ": the file is 3221225472 bytes, more than the 1048576"},
        {"sound groups", Damage::Directory, ": the file is a directory"},
        {"sound groups", Damage::Unreadable, ": cannot open the file: Permission denied"},
        {"bindings", Damage::Empty,
         ": [json.exception.parse_error.101] parse error at line 1, column 1: syntax error while "
         "parsing value - unexpected end of input"},
        {"bindings", Damage::Truncated, "syntax error while parsing"},
        {"bindings", Damage::Binary, "parse error at line 1, column 1: syntax error"},
        {"bindings", Damage::Enormous, ": the file is 3221225472 bytes, more than the 1048576"},
        {"bindings", Damage::Directory, ": the file is a directory"},
        {"bindings", Damage::Unreadable, ": cannot open the file: Permission denied"},
        {"settings", Damage::Empty,
         ": [json.exception.parse_error.101] parse error at line 1, column 1: syntax error while "
         "parsing value - unexpected end of input"},
        {"settings", Damage::Truncated, "syntax error while parsing"},
        {"settings", Damage::Binary, "parse error at line 1, column 1: syntax error"},
        {"settings", Damage::Enormous, ": the file is 3221225472 bytes, more than the 1048576"},
        {"settings", Damage::Directory, ": the file is a directory"},
        {"settings", Damage::Unreadable, ": cannot open the file: Permission denied"},
    };
    const char* damageNames[] = {"empty",    "truncated",   "binary",
                                 "enormous", "a directory", "unreadable"};
    for (const BadFile& bad : cases) {
        SCOPED_TRACE(std::string(bad.reader) + " file, " +
                     damageNames[static_cast<int>(bad.damage)]);
        // A new directory for each row keeps one kind of damage from meeting the leftovers of
        // another.
        TemporaryDirectory directory;
        std::string refusal;
        {
            // A process with root's rights can open a file whatever its permission bits say, which
            // would defeat the Unreadable rows. The override is dropped for the read alone and
            // ends with this block, before the checks.
            safety::WithoutFileAccessOverride asAPlayer;
            refusal = Refusal(bad.reader, directory.path(), bad.damage);
        }
        ASSERT_FALSE(refusal.empty()) << "the file was taken or the defaults were not used";
        // The path has to stand at the very start of the refusal, so the player learns first which
        // file is meant.
        EXPECT_EQ(refusal.rfind(directory.path().string(), 0), 0u) << refusal;
        EXPECT_NE(refusal.find(bad.message), std::string::npos) << refusal;
    }
}

}  // namespace
