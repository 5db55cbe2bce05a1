/*
 * Checks the way of a content pack from the manifest to the installed folder. The first part feeds
 * documents to the manifest parser and looks at the errors. The second part serves a small pack
 * from a local server or a file URL, downloads it and examines the folder afterwards: a pack is
 * there either whole or not at all, and each download ends once. Server answers are chosen before
 * the server starts, and the runtime has to be stepped for a download to reach its end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Sha256.h"
#include "game/services/ContentPackDownload.h"
#include "game/services/ContentPackFolder.h"
#include "game/services/ContentPackManifest.h"
#include "tests/engine/net/LoopbackServer.h"

namespace {

namespace fs = std::filesystem;
using game::ContentPack;
using game::ContentPackDownload;
using game::ContentPackError;
using game::ContentPackFolder;
using game::ContentPackManifest;
using game::ContentPackStatus;

// An upper limit for waits on real input and output. A wait ends as soon as its condition holds,
// so only a hanging download takes this long.
constexpr auto kIoBound = std::chrono::milliseconds(30000);

// Binary mode keeps line ends as they are. A file that is missing reads as an empty string, which
// then fails the comparison with the expected bytes.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// --- the manifest ------------------------------------------------------------------------

struct RefusedManifest {
    const char* name;
    const char* json;
    const char* says;  ///< part of the error
};

class RefusedManifestTest : public ::testing::TestWithParam<RefusedManifest> {};

// A message has to name both the document and the reason. The second argument to Parse only labels
// the text; the JSON itself is passed in directly.
TEST_P(RefusedManifestTest, IsRefusedWithTheFileAndWhatIsWrong) {
    std::string error;
    EXPECT_FALSE(ContentPackManifest::Parse(GetParam().json, "packs/manifest.json", &error));
    EXPECT_NE(error.find("packs/manifest.json: "), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
}

// The macro below repeats these 64 digits because only literals can be joined at compile time.
// Both have to change together, since a test compares a parsed hash with this constant.
constexpr const char* kHash = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";
// Expands to neighbouring string literals that join the text around them, so the path must be a
// literal too, already escaped for JSON: "levels\\\\x" in the source is levels\\x in the document
// and levels\x once parsed.
#define NOKTHAR_FILE(path)      \
    "{\"path\":\"" path         \
    "\",\"size\":3,\"sha256\":" \
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"}"

// Each document is wrong in one place only, so the message can be tied to it. "levels/../../x"
// goes one folder down and two up and so ends outside the pack. The names become part of the test
// names, so they have to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Documents, RefusedManifestTest,
    ::testing::Values(
        RefusedManifest{"NotJson", "{packs", "not a JSON document"},
        RefusedManifest{"NoPacks", "{}", "\"packs\" must be a list"},
        RefusedManifest{
            "AbsolutePath",
            "{\"packs\":[{\"name\":\"school\",\"files\":[" NOKTHAR_FILE("/etc/passwd") "]}]}",
            "stay inside the pack"},
        RefusedManifest{
            "ParentPath",
            "{\"packs\":[{\"name\":\"school\",\"files\":[" NOKTHAR_FILE("levels/../../x") "]}]}",
            "stay inside the pack"},
        RefusedManifest{
            "Backslash",
            "{\"packs\":[{\"name\":\"school\",\"files\":[" NOKTHAR_FILE("levels\\\\x") "]}]}",
            "stay inside the pack"},
        RefusedManifest{"NameWithSlash",
                        "{\"packs\":[{\"name\":\"a/b\",\"files\":[" NOKTHAR_FILE("x") "]}]}",
                        "one plain name"},
        RefusedManifest{"ShortHash",
                        "{\"packs\":[{\"name\":\"school\",\"files\":[{\"path\":\"x\",\"size\":3,"
                        "\"sha256\":\"abc\"}]}]}",
                        "64 lower-case hex digits"},
        RefusedManifest{
            "NegativeSize",
            "{\"packs\":[{\"name\":\"school\",\"files\":[{\"path\":\"x\",\"size\":-3,"
            "\"sha256\":\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"}]}]}",
            "whole number of bytes"},
        RefusedManifest{"NoFiles", "{\"packs\":[{\"name\":\"school\",\"files\":[]}]}",
                        "at least one file"},
        RefusedManifest{"PackTwice",
                        "{\"packs\":[{\"name\":\"school\",\"files\":[" NOKTHAR_FILE(
                            "x") "]},"
                                 "{\"name\":\"school\",\"files\":[" NOKTHAR_FILE("y") "]}]}",
                        "listed twice"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ContentPackManifestTest, ASoundDocumentListsItsPacksAndTheirSizes) {
    std::string error;
    const auto manifest = ContentPackManifest::Parse(
        "{\"packs\":[{\"name\":\"school\",\"files\":[" NOKTHAR_FILE(
            "levels/school.level") "," NOKTHAR_FILE("sounds/bell/ring.ogg") "]}]}",
        "manifest.json", &error);
    ASSERT_TRUE(manifest) << error;
    const ContentPack* school = manifest->Find("school");
    ASSERT_NE(school, nullptr);
    EXPECT_EQ(school->files.size(), 2u);
    // Two files of 3 bytes each, the size written into the macro.
    EXPECT_EQ(school->TotalSize(), 6u);
    EXPECT_EQ(school->files[0].sha256, kHash);
    EXPECT_EQ(manifest->Find("hospital"), nullptr);
}

// --- downloads ---------------------------------------------------------------------------

// A server with a two-file "school" pack, the packs folder of a fresh data directory, and the
// manifest that names the pack's real bytes.
class ContentPackDownloadTest : public ::testing::Test {
protected:
    ContentPackDownloadTest() {
        pack.name = "school";
        // Sizes and hashes are computed from the bytes that are really served, so the pack is
        // correct by default and a test has to change an answer to make it fail.
        for (const auto& [path, bytes] : files)
            pack.files.push_back({path, bytes.size(), engine::Sha256::Hex(bytes)});
        // The pattern takes everything after the pack name, slashes included, so
        // "levels/school.level" arrives as one path. Serve is called when a request comes in, long
        // after construction, so an override in a derived fixture is used.
        server.server.Get(R"(/packs/school/(.+))",
                          [this](const httplib::Request& request, httplib::Response& response) {
                              Serve(request.matches[1].str(), response);
                          });
    }

    // What the server sends for a file: by default its real bytes.
    virtual void Serve(const std::string& path, httplib::Response& response) {
        // A replaced body and a replaced status are independent, so an error status can go out
        // with the real bytes. The count checks come before the [] look-ups, which would otherwise
        // insert empty entries into the maps.
        for (const auto& [name, bytes] : files) {
            if (name == path)
                response.set_content(answers.count(path) ? answers[path] : bytes,
                                     "application/octet-stream");
        }
        if (statuses.count(path))
            response.status = statuses[path];
    }

    // Runs a download of the pack to its end.
    const ContentPackDownload& Download(const std::string& source) {
        // Reset so that a second download in the same test waits for its own end. The previous
        // download object is replaced, and a reference returned for it is no longer valid.
        ends = 0;
        download = std::make_unique<ContentPackDownload>(
            client, pack, source, folder, [this](const ContentPackDownload&) { ++ends; });
        download->Start();
        EXPECT_TRUE(nokthar_test::StepUntil(
            runtime, [this] { return ends > 0; }, kIoBound));
        return *download;
    }

    // Looks at the disk as well as at IsInstalled, since a folder that is merely not recognised
    // would still take up space.
    void ExpectNothingInstalled() {
        EXPECT_FALSE(folder.IsInstalled(pack));
        EXPECT_FALSE(fs::exists(folder.InstalledPath("school")));
        EXPECT_FALSE(fs::exists(folder.PartPath("school"))) << "nothing half-written is left";
    }

    // The client needs the runtime's main thread, so the runtime comes first. The download is
    // declared after the client, folder and pack it is given and is therefore destroyed before
    // them.
    engine::Runtime runtime;
    nokthar_test::LoopbackServer server;
    engine::HttpClient client{runtime.mainThread()};
    const fs::path data = nokthar_test::FreshTestDirectory("packs");
    ContentPackFolder folder{data / "packs"};
    // The second file is 4096 bytes of one letter, which lets the bad answers below be the same
    // length, longer or cut off in a controlled way.
    std::vector<std::pair<std::string, std::string>> files{
        {"levels/school.level", "level School\ncell 1\n"},
        {"sounds/bell.ogg", std::string(4096, 'b')}};
    std::map<std::string, std::string> answers;  ///< path -> other bytes to send
    std::map<std::string, int> statuses;         ///< path -> status to send
    ContentPack pack;
    std::unique_ptr<ContentPackDownload> download;
    int ends = 0;
};

TEST_F(ContentPackDownloadTest, TheRightBytesAreCheckedAndInstalledWithOneRename) {
    server.Start();
    const ContentPackDownload& done = Download(server.Url("/packs"));
    EXPECT_EQ(done.status(), ContentPackStatus::Available) << done.errorDetail();
    EXPECT_EQ(done.error(), ContentPackError::NoError);
    EXPECT_FLOAT_EQ(done.progress(), 1.0f);
    EXPECT_TRUE(folder.IsInstalled(pack));
    // Compared byte by byte with what was served, in addition to the folder's own verdict.
    EXPECT_EQ(Read(folder.InstalledPath("school") / "levels/school.level"), files[0].second);
    EXPECT_EQ(Read(folder.InstalledPath("school") / "sounds/bell.ogg"), files[1].second);
    EXPECT_FALSE(fs::exists(folder.PartPath("school")));
    EXPECT_EQ(ends, 1);
}

struct BadAnswer {
    const char* name;
    const char* path;   ///< the file answered badly
    std::string bytes;  ///< sent instead of the real ones; empty = the real ones
    int status;         ///< sent; 200 = a normal answer
    ContentPackError error;
};

// The fixture is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class BadAnswerTest : public ContentPackDownloadTest,
                      public ::testing::WithParamInterface<BadAnswer> {};

TEST_P(BadAnswerTest, EndsWithItsErrorAndInstallsNothing) {
    const BadAnswer& bad = GetParam();
    // Empty and 200 mean no change, so each row alters just what it is about. The maps are filled
    // before the server starts, because its handlers read them on another thread.
    if (!bad.bytes.empty())
        answers[bad.path] = bad.bytes;
    if (bad.status != 200)
        statuses[bad.path] = bad.status;
    server.Start();
    const ContentPackDownload& done = Download(server.Url("/packs"));
    EXPECT_EQ(done.status(), ContentPackStatus::Failed);
    EXPECT_EQ(done.error(), bad.error)
        << game::ToString(done.error()) << ": " << done.errorDetail();
    ExpectNothingInstalled();
    EXPECT_EQ(ends, 1) << "one end, whatever went wrong";
}

// "TamperedByte" keeps the length at 4096, so only the hash can tell it apart, while 5000 bytes
// and the 5 of "level" have the wrong size. All three end as the same loading error. Of the
// statuses, 404 means an unavailable bundle, 401 and 403 denied access, and 500 a network error.
INSTANTIATE_TEST_SUITE_P(
    Answers, BadAnswerTest,
    ::testing::Values(
        BadAnswer{"TamperedByte", "sounds/bell.ogg", std::string(4095, 'b') + "c", 200,
                  ContentPackError::AssetBundleLoadingError},
        BadAnswer{"Oversize", "sounds/bell.ogg", std::string(5000, 'b'), 200,
                  ContentPackError::AssetBundleLoadingError},
        BadAnswer{"Short", "levels/school.level", "level", 200,
                  ContentPackError::AssetBundleLoadingError},
        BadAnswer{"NotFound", "sounds/bell.ogg", "", 404, ContentPackError::BundleUnavailable},
        BadAnswer{"Unauthorised", "levels/school.level", "", 401, ContentPackError::AccessDenied},
        BadAnswer{"Forbidden", "levels/school.level", "", 403, ContentPackError::AccessDenied},
        BadAnswer{"ServerError", "sounds/bell.ogg", "", 500, ContentPackError::NetworkError}),
    [](const auto& info) { return std::string(info.param.name); });

// A server that promises the whole file and hangs up halfway.
class CutOffServerTest : public ContentPackDownloadTest {
protected:
    // The other file is still served whole, so the failure can come when part of the pack has
    // already arrived.
    void Serve(const std::string& path, httplib::Response& response) override {
        if (path != "sounds/bell.ogg")
            return ContentPackDownloadTest::Serve(path, response);
        response.set_content_provider(4096, "application/octet-stream",
                                      [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          // The first call has offset 0 and sends 1000 bytes. The
                                          // next has offset 1000 and gives up, although 4096 bytes
                                          // were promised.
                                          if (offset > 0)
                                              return false;  // closes the connection
                                          sink.write(std::string(1000, 'b').data(), 1000);
                                          return true;
                                      });
    }
};

TEST_F(CutOffServerTest, AServerThatClosesMidBodyIsANetworkError) {
    server.Start();
    const ContentPackDownload& done = Download(server.Url("/packs"));
    // A body that is cut off counts as a network error, unlike the "Short" answer above, which
    // arrives complete but with the wrong size.
    EXPECT_EQ(done.error(), ContentPackError::NetworkError) << done.errorDetail();
    ExpectNothingInstalled();
}

TEST_F(ContentPackDownloadTest, CancellingMidDownloadEndsAsCanceledWithNothingInstalled) {
    // A route of its own whose answer is held back, so the download cannot finish before it is
    // cancelled.
    server.server.Get("/held/school/levels/school.level",
                      [this](const httplib::Request&, httplib::Response& response) {
                          server.Hold();
                          response.set_content(files[0].second, "application/octet-stream");
                      });
    server.Start();
    download = std::make_unique<ContentPackDownload>(
        client, pack, server.Url("/held"), folder, [this](const ContentPackDownload&) { ++ends; });
    download->Start();
    runtime.StepFrames(5);
    EXPECT_EQ(download->status(), ContentPackStatus::Retrieving);
    download->Cancel();
    // Cancel does not deliver the end by itself; the runtime has to be stepped for it. The server
    // is released only afterwards, so the end cannot be due to its answer.
    ASSERT_TRUE(nokthar_test::StepUntil(
        runtime, [this] { return ends > 0; }, kIoBound));
    server.Release();
    EXPECT_EQ(download->error(), ContentPackError::Canceled);
    ExpectNothingInstalled();
}

TEST_F(ContentPackDownloadTest, TheShippedPacksFolderServesByFileUrl) {
    const fs::path shipped = data / "shipped";
    // The layout is the one the server offers: source, then pack name, then the path inside the
    // pack. The server is never started here.
    for (const auto& [path, bytes] : files) {
        fs::create_directories((shipped / "school" / path).parent_path());
        std::ofstream(shipped / "school" / path, std::ios::binary) << bytes;
    }
    const ContentPackDownload& done = Download("file://" + shipped.string());
    EXPECT_EQ(done.status(), ContentPackStatus::Available) << done.errorDetail();
    EXPECT_TRUE(folder.IsInstalled(pack));
}

TEST_F(ContentPackDownloadTest, AHalfPackLeftByAKillNeverCountsAndGoesAtStart) {
    server.Start();
    // Builds by hand what an interrupted download leaves: one of the two files, complete, in the
    // part folder. Even a complete file there must not make the pack count as installed.
    fs::create_directories(folder.PartPath("school") / "levels");
    std::ofstream(folder.PartPath("school") / "levels/school.level") << files[0].second;
    EXPECT_FALSE(folder.IsInstalled(pack));
    EXPECT_EQ(folder.RemoveLeftovers(), 1);
    EXPECT_FALSE(fs::exists(folder.PartPath("school")));

    ASSERT_EQ(Download(server.Url("/packs")).status(), ContentPackStatus::Available);
    // An installed pack that lost a file's bytes is no longer installed.
    std::ofstream(folder.InstalledPath("school") / "sounds/bell.ogg", std::ios::trunc) << "b";
    // The file shrank from 4096 bytes to one, so its presence alone is not enough; its size has to
    // match the manifest.
    EXPECT_FALSE(folder.IsInstalled(pack));
    EXPECT_EQ(folder.RemoveLeftovers(), 0) << "an installed pack is never a leftover";

    // A copy made from an older manifest is stale, even when every size still fits.
    ASSERT_EQ(Download(server.Url("/packs")).status(), ContentPackStatus::Available);
    EXPECT_TRUE(folder.IsInstalled(pack));
    ContentPack newer = pack;
    // Both texts have the same length, so the size check passes and only the hash in the manifest
    // shows that the copy is out of date.
    newer.files[0].sha256 = engine::Sha256::Hex("level School\ncell 2\n");
    EXPECT_FALSE(folder.IsInstalled(newer));
    // Asking whether a pack is installed deletes nothing: the outdated copy stays where it is.
    EXPECT_TRUE(fs::exists(folder.InstalledPath("school")));
}

}  // namespace
