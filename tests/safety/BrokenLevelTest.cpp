// A level the game cannot play is refused the same way by `nokthar level check` and by the game
// loading it, and a run that meets one ends with its errors and a non-zero exit code instead of
// looking like success to a script.
#include <sys/wait.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "game/levels/LevelLoader.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "tests/safety/ChildProcess.h"

namespace {

namespace fs = std::filesystem;
using storage_test::ReadFile;
using storage_test::TemporaryDirectory;
using storage_test::WriteFile;

// The shipped content. The tests read from it and link to it; broken files are written to
// temporary directories.
const fs::path kContent = NOKTHAR_CONTENT_DIR;

// The exit code starts at -1, a value that RunGame does not produce for a finished process.
struct GameRun {
    int exitCode = -1;
    std::string output;  ///< stdout and stderr
};

// Runs the real game program as a child process and waits for its end. The output is read to the
// end before waiting: a child that fills its pipe while nobody reads would block, and waiting
// first would then hang both.
GameRun RunGame(const std::vector<std::string>& arguments) {
    std::vector<std::string> command = {NOKTHAR_GAME};
    command.insert(command.end(), arguments.begin(), arguments.end());
    safety::ChildProcess game(command, true);
    GameRun run;
    run.output = game.ReadAll();
    const int status = game.Wait();
    // A child killed by a signal gets 128 plus the signal number, as in a shell. A segmentation
    // fault, signal 11, becomes 139 and cannot be mistaken for the 1 or 3 the tests expect.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

// Changes the first occurrence only. If the text is not there, the test is marked as failed and
// the text comes back unchanged, so a sample that no longer contains the passage does not pass
// silently as a broken one.
std::string Replace(std::string text, const std::string& find, const std::string& replace) {
    const std::size_t at = text.find(find);
    EXPECT_NE(at, std::string::npos) << find;
    if (at != std::string::npos)
        text.replace(at, find.size(), replace);
    return text;
}

// The shipped content, with the Mansion's level file replaced by `mansion`.
fs::path ContentWithMansion(const fs::path& root, const std::string& mansion) {
    // `levels` is created as a real directory while the other entries are links. Were it a link
    // too, writing the broken Mansion would go through it into the shipped content.
    const fs::path content = root / "content";
    fs::create_directories(content / "levels");
    for (const auto& entry : fs::directory_iterator(kContent)) {
        if (entry.path().filename() != "levels")
            fs::create_directory_symlink(entry.path(), content / entry.path().filename());
    }
    // These two are named one by one, so another level file in the shipped content does not appear
    // in this copy.
    for (const char* level : {"hospital.level", "school.level"})
        fs::create_symlink(kContent / "levels" / level, content / "levels" / level);
    WriteFile(content / "levels" / "mansion.level", mansion);
    return content;
}

// A way to spoil the Mansion's level. The object lines are dropped first, then the edits are
// applied in order; `error` is the text expected directly after the file path.
struct LevelFault {
    const char* name;
    std::vector<std::pair<std::string, std::string>> edits;  ///< find, replace
    const char* error;        ///< what both the check and the loader say
    std::string dropObjects;  ///< a kind whose lines in the objects list are taken out
};

// Drops the lines that begin with the kind and a space. The space keeps a longer kind name with
// the same beginning, and a line such as "$ MoneyBag" stays because it begins with the symbol. An
// empty kind keeps each line, so line numbers do not move.
std::string WithoutObjectLines(const std::string& text, const std::string& kind) {
    std::istringstream in(text);
    std::string kept;
    for (std::string line; std::getline(in, line);) {
        if (kind.empty() || line.rfind(kind + " ", 0) != 0)
            kept += line + "\n";
    }
    return kept;
}

TEST(BrokenLevelTest, TheCheckAndTheLoaderRefuseWhatTheGameCannotPlay) {
    const std::string mansion = ReadFile(kContent / "levels" / "mansion.level");
    const std::string settings = "setting eyesToCollect=12 eyesAvailable=1 map=true";
    // The columns in the errors below depend on this exact line. "setting " takes 8 characters, so
    // eyesToCollect starts at column 9; its 16 characters and a space put eyesAvailable at 26, and
    // 15 more with a space put map at 42.
    ASSERT_NE(mansion.find(settings), std::string::npos);
    // The last two cases need both an edit and dropped lines: the kind is tied to a map symbol and
    // can also stand in the objects list, and either one left in place could still supply the
    // object.
    const std::vector<LevelFault> faults = {
        {"eyes not a number",
         {{"eyesToCollect=12", "eyesToCollect=abc"}},
         ":8:9: bad whole number 'abc' for eyesToCollect",
         ""},
        {"eyes below zero",
         {{"eyesToCollect=12", "eyesToCollect=-5"}},
         ":8:9: eyesToCollect must be from 0 to 99, found -5",
         ""},
        {"eyes past any number",
         {{"eyesToCollect=12", "eyesToCollect=1e23"}},
         ":8:9: bad whole number '1e23' for eyesToCollect",
         ""},
        {"a map that is not a flag",
         {{"map=true", "map=maybe"}},
         ":8:42: map must be true or false, found 'maybe'",
         ""},
        {"an unknown setting",
         {{"eyesAvailable=1", "eyesAvailabel=1"}},
         ":8:26: unknown level setting 'eyesAvailabel'",
         ""},
        {"no money bag",
         {{"$ MoneyBag", "$ floor"}},
         ": the level has no MoneyBag to collect",
         "MoneyBag"},
        {"no starting position",
         {{"s StartingPosition", "s floor"}},
         ": the level has no StartingPosition for the monster",
         "StartingPosition"},
    };
    engine::Runtime runtime;  // the loader builds the navmesh the way a level scene does
    for (const LevelFault& fault : faults) {
        SCOPED_TRACE(fault.name);
        TemporaryDirectory directory;
        const fs::path file = directory.path() / "mansion.level";
        std::string text = WithoutObjectLines(mansion, fault.dropObjects);
        for (const auto& [find, replace] : fault.edits)
            text = Replace(text, find, replace);
        WriteFile(file, text);

        // The command and the loader get the same file and must give the same path and error, so a
        // level that passes the check is not refused later for one of these faults.
        const GameRun check = RunGame({"level", "check", file.string()});
        EXPECT_EQ(check.exitCode, 1) << check.output;
        EXPECT_NE(check.output.find(file.string() + fault.error), std::string::npos)
            << check.output;

        const game::LevelLoadResult loaded = game::LoadLevelFile(file);
        EXPECT_FALSE(loaded.ok());
        std::string loaderErrors;
        // The errors are joined because the expected one need not come first: one fault may lead
        // to several reports.
        for (const game::LevelError& error : loaded.errors)
            loaderErrors += error.ToString() + "\n";
        EXPECT_NE(loaderErrors.find(file.string() + fault.error), std::string::npos)
            << loaderErrors;
    }
}

// A way of starting the game on the broken level; the arguments are added to those that the runs
// share.
struct BrokenRun {
    const char* name;
    std::vector<std::string> arguments;
};

// Both ways of playing must stop with code 3, which differs from the 1 that the level check
// returns, and must print the exact fault as well as the statement that the level cannot be
// loaded.
TEST(BrokenLevelTest, ARunOnALevelThatCannotLoadEndsWithItsErrorsAndAFailureCode) {
    TemporaryDirectory directory;
    const std::string mansion = ReadFile(kContent / "levels" / "mansion.level");
    const fs::path content = ContentWithMansion(
        directory.path(), Replace(mansion, "eyesToCollect=12", "eyesToCollect=abc"));
    const std::string data = (directory.path() / "data").string();
    const std::vector<std::string> common = {"--headless", "--content-dir", content.string(),
                                             "--data-dir", data};
    const std::vector<BrokenRun> runs = {
        {"a round", {"--level", "Mansion", "--frames", "600"}},
        {"autoplay", {"--autoplay", "--level", "Mansion", "--rounds", "2"}},
    };
    for (const BrokenRun& broken : runs) {
        SCOPED_TRACE(broken.name);
        std::vector<std::string> arguments = common;
        arguments.insert(arguments.end(), broken.arguments.begin(), broken.arguments.end());
        const GameRun run = RunGame(arguments);
        EXPECT_EQ(run.exitCode, 3) << run.output;
        EXPECT_NE(run.output.find("mansion.level:8:9: bad whole number 'abc' for eyesToCollect"),
                  std::string::npos)
            << run.output;
        EXPECT_NE(run.output.find("mansion.level: the level cannot be loaded"), std::string::npos)
            << run.output;
        // A level that did not load has no round to give a result for, so these words must be
        // missing from the output.
        EXPECT_EQ(run.output.find("lost in"), std::string::npos) << run.output;
    }

    // The same run on the shipped level is a success.
    const GameRun good = RunGame({"--headless", "--content-dir", kContent.string(), "--data-dir",
                                  data, "--level", "Mansion", "--frames", "60"});
    // Uses the same data directory and headless mode as the failing runs, so their code 3 comes
    // from the broken level and not from those options, and nothing they left behind spoils a
    // later run.
    EXPECT_EQ(good.exitCode, 0) << good.output;
}

// The shipped content with the money bag's kind file replaced by `bag`.
fs::path ContentWithBag(const fs::path& root, const std::string& bag) {
    // `kinds` is a real directory filled with links to the single files, for the same reason as
    // `levels` above: the one replaced file must be a new file here. Because the folder is listed,
    // a newly added kind is included without a change.
    const fs::path content = root / "content";
    fs::create_directories(content / "kinds");
    for (const auto& entry : fs::directory_iterator(kContent)) {
        if (entry.path().filename() != "kinds")
            fs::create_directory_symlink(entry.path(), content / entry.path().filename());
    }
    for (const auto& entry : fs::directory_iterator(kContent / "kinds")) {
        // Leaving this link out is what keeps the write below from reaching the shipped file.
        if (entry.path().filename() != "MoneyBag.kind")
            fs::create_symlink(entry.path(), content / "kinds" / entry.path().filename());
    }
    WriteFile(content / "kinds" / "MoneyBag.kind", bag);
    return content;
}

// Misspells one colour in a kind file and expects the fault to be reported wherever that kind is
// met: in the file itself, in its directory, in a level of the same content, and in a run.
TEST(BrokenLevelTest, ABrokenKindIsRefusedByTheCheckAndEndsARunWithItsError) {
    TemporaryDirectory directory;
    const std::string bag = ReadFile(kContent / "kinds" / "MoneyBag.kind");
    const fs::path content =
        ContentWithBag(directory.path(), Replace(bag, "colour=rope", "colour=rpoe"));
    const fs::path kindFile = content / "kinds" / "MoneyBag.kind";
    // Works out the expected line from the file instead of fixing it: starting at 1, each line
    // break before the misspelling adds one, so two breaks give ":3:". Lines added to the shipped
    // kind do not upset the test.
    std::size_t line = 1;
    const std::string text = ReadFile(kindFile);
    for (std::size_t at = 0; at < text.find("colour=rpoe"); ++at)
        line += text[at] == '\n' ? 1 : 0;
    const std::string error = ":" + std::to_string(line) + ":";

    // The third path is an intact level reached through a link. Its check must still fail, because
    // the content directory it is named in holds the broken kind.
    for (const std::string& checked : {kindFile.string(), (content / "kinds").string(),
                                       (content / "levels" / "mansion.level").string()}) {
        SCOPED_TRACE(checked);
        const GameRun check = RunGame({"level", "check", checked});
        EXPECT_EQ(check.exitCode, 1) << check.output;
        EXPECT_NE(check.output.find("MoneyBag.kind" + error), std::string::npos) << check.output;
        EXPECT_NE(check.output.find("unknown colour 'rpoe'"), std::string::npos) << check.output;
    }

    const GameRun run =
        RunGame({"--headless", "--content-dir", content.string(), "--data-dir",
                 (directory.path() / "data").string(), "--level", "Mansion", "--frames", "120"});
    // The run ends with 3, the same code as for a broken level file, so a script needs to know one
    // value for content that cannot be played.
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_NE(run.output.find("unknown colour 'rpoe'"), std::string::npos) << run.output;
}

}  // namespace
