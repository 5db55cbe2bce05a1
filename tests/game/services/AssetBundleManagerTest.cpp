/*
 * Checks which content packs the game still needs, how they and their sizes are put into words,
 * and how the sizes are looked up. The shipped manifest is the common source of pack names; text
 * tests load the localization around it, and the install tests copy real packs into a fresh
 * directory. The size look-up is driven by hand: a test keeps the pending answer, replies when it
 * likes and passes time through Update, so no waiting is real.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/net/HttpClient.h"
#include "engine/text/Localization.h"
#include "game/services/AssetBundleManager.h"
#include "game/services/ContentPackDownload.h"
#include "tests/engine/net/LoopbackServer.h"

namespace {

namespace fs = std::filesystem;
using game::AssetBundleManager;
using game::BundleSizeLookup;
using game::ContentPackError;
using game::ContentPackManifest;
using game::ContentPackStatus;

const fs::path kShippedPacks = fs::path(NOKTHAR_CONTENT_DIR) / "packs";

// A manifest that cannot be read is recorded as a failure, and an empty one is returned so that
// the caller does not dereference an empty optional. Look-ups in it then find nothing.
ContentPackManifest ShippedManifest() {
    std::string error;
    std::optional<ContentPackManifest> manifest =
        ContentPackManifest::Load(kShippedPacks / "manifest.json", &error);
    EXPECT_TRUE(manifest) << error;
    return manifest ? *manifest : ContentPackManifest{};
}

class AssetBundleTexts : public ::testing::Test {
protected:
    AssetBundleTexts() {
        engine::Localization::Instance().Load(fs::path(NOKTHAR_CONTENT_DIR) / "localization");
    }
    // The texts live in one instance for the whole process, so they are cleared again and do not
    // leak into tests without this fixture.
    ~AssetBundleTexts() override { engine::Localization::Instance().Clear(); }
};

TEST(AssetBundleLevelsTest, OnlyTheHospitalAndTheSchoolComeAsPacks) {
    struct Case {
        const char* level;
        const char* bundle;
    };
    // Level names are matched with their capitals: "hospital" is the name of a pack, not of a
    // level. An empty bundle name stands for a level that comes with the game.
    for (const Case& c : {Case{"Hospital", "hospital"}, Case{"School", "school"},
                          Case{"Mansion", ""}, Case{"hospital", ""}, Case{"", ""}}) {
        EXPECT_EQ(AssetBundleManager::BundleOfLevel(c.level), c.bundle) << c.level;
        EXPECT_EQ(AssetBundleManager::LevelInAssetBundle(c.level), *c.bundle != '\0') << c.level;
    }
}

TEST(AssetBundleLevelsTest, EveryPackNamedByTheGameIsInTheShippedManifest) {
    const ContentPackManifest manifest = ShippedManifest();
    for (const std::string& name : AssetBundleManager::allBundleNames()) {
        const game::ContentPack* pack = manifest.Find(name);
        ASSERT_NE(pack, nullptr) << name;
        EXPECT_GT(pack->TotalSize(), 0u) << name;
    }
    // Each name was found above, so an equal count means that the manifest holds no pack unknown
    // to the game.
    EXPECT_EQ(manifest.packs().size(), AssetBundleManager::allBundleNames().size());
    // The level file a pack stands for is inside it.
    EXPECT_NE(manifest.Find("hospital"), nullptr);
    bool hospitalLevel = false;
    for (const game::ContentPackFile& file : manifest.Find("hospital")->files)
        hospitalLevel = hospitalLevel || file.path == "levels/hospital.level";
    EXPECT_TRUE(hospitalLevel);
}

TEST(AssetBundleSizeTest, SizesReadInMegabytesFromOneAndInKilobytesBelow) {
    struct Case {
        std::optional<std::uint64_t> bytes;
        const char* shown;
    };
    // Below 1048576 bytes the size is rounded up to whole kilobytes, so 1025 bytes read "2 KB".
    // From there on it is rounded down to whole megabytes, so one byte less than 150 MB reads "149
    // MB". Zero is treated like an unknown size.
    const std::vector<Case> cases{
        {std::nullopt, "?"},
        {0, "?"},
        {1, "1 KB"},
        {1024, "1 KB"},
        {1025, "2 KB"},
        {1048575, "1024 KB"},
        {1048576, "1 MB"},
        {150ull * 1048576, "150 MB"},
        {150ull * 1048576 - 1, "149 MB"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AssetBundleManager::SizeText(c.bytes), c.shown)
            << (c.bytes ? std::to_string(*c.bytes) : "unknown");
}

TEST_F(AssetBundleTexts, TheNoticeListsEachPackWithItsSize) {
    // The folder does not exist and does not have to: the notice uses only the names and the sizes
    // set here.
    AssetBundleManager bundles(ShippedManifest(), game::ContentPackFolder("/nonexistent"));
    bundles.SetSize("hospital", 150ull * 1048576);
    // 5000 / 1024 is about 4.9, shown as 5 KB. No size is set for the school, which gives the
    // question mark.
    bundles.SetSize("common_hospital_school", 5000);
    EXPECT_EQ(bundles.GetDownloadSizeNoticeTextForBundles(
                  {"common_hospital_school", "hospital", "school"}),
              "<color=#00FF00>New content to download:</color>\n"
              "Hospital and School shared content (5 KB)\n"
              "Hospital (150 MB)\n"
              "School (?)\n");
}

TEST_F(AssetBundleTexts, StatusLinesShowThePercentOnlyWhileRetrievingWithTiesToEven) {
    struct Case {
        ContentPackStatus status;
        float progress;
        const char* line;
    };
    // 12.5 goes down to 12 and 13.5 goes up to 14, the even neighbour each time; rounding halves
    // up would turn the first into 13. The pending and failed rows carry a progress too, to show
    // that it is left out.
    const std::vector<Case> cases{
        {ContentPackStatus::Retrieving, 0.125f, "School: Downloading... (12%)"},
        {ContentPackStatus::Retrieving, 0.126f, "School: Downloading... (13%)"},
        {ContentPackStatus::Retrieving, 0.135f, "School: Downloading... (14%)"},
        {ContentPackStatus::Retrieving, 1.0f, "School: Downloading... (100%)"},
        {ContentPackStatus::Pending, 0.5f, "School: Waiting to download..."},
        {ContentPackStatus::Loaded, 1.0f, "School: Loaded"},
        {ContentPackStatus::Failed, 0.3f, "School: Download failed"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AssetBundleManager::StatusLine("school", c.status, c.progress), c.line);
}

TEST_F(AssetBundleTexts, EveryStatusAndErrorHasItsText) {
    const engine::Localization& texts = engine::Localization::Instance();
    for (ContentPackStatus status :
         {ContentPackStatus::Pending, ContentPackStatus::Retrieving, ContentPackStatus::Available,
          ContentPackStatus::Loading, ContentPackStatus::Loaded, ContentPackStatus::Failed,
          ContentPackStatus::WaitingForWifi})
        EXPECT_TRUE(texts.Has(AssetBundleManager::StatusTerm(status)))
            << AssetBundleManager::StatusTerm(status);
    for (int code : {0, 1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13}) {
        const char* term = AssetBundleManager::ErrorTerm(static_cast<ContentPackError>(code));
        EXPECT_TRUE(texts.Has(term)) << term;
        // The term has to contain the name of its error, so two codes with swapped texts are
        // caught, which the check for existence alone would miss.
        EXPECT_NE(std::string(term).find(game::ToString(static_cast<ContentPackError>(code))),
                  std::string::npos)
            << term << " is the text of code " << code;
    }
}

// --- which packs are missing, against the shipped packs installed into a fresh data dir ----

class AssetBundleInstallTest : public ::testing::Test {
protected:
    void Install(const std::string& name) {
        const game::ContentPack* pack = manifest.Find(name);
        ASSERT_NE(pack, nullptr);
        bool ended = false;
        // The callback arrives while the runtime is stepped, so `ended` and the download stay
        // alive in this scope until the wait is over.
        game::ContentPackDownload download(client, *pack, "file://" + kShippedPacks.string(),
                                           folder, [&](const auto&) { ended = true; });
        download.Start();
        ASSERT_TRUE(nokthar_test::StepUntil(
            runtime, [&] { return ended; }, std::chrono::milliseconds(30000)));
        ASSERT_EQ(download.status(), ContentPackStatus::Available) << download.errorDetail();
    }

    // The order matters: the client is built on the runtime's main thread and the folder on the
    // data path, and destruction runs the other way round.
    engine::Runtime runtime;
    engine::HttpClient client{runtime.mainThread()};
    const fs::path data = nokthar_test::FreshTestDirectory("bundles");
    game::ContentPackFolder folder{data / "packs"};
    ContentPackManifest manifest = ShippedManifest();
};

TEST_F(AssetBundleInstallTest, OnlyPacksNotWholeHereNeedDownloadingInTheGivenOrder) {
    // Created once, before anything is installed. The changing results below therefore show that
    // each call looks at the folder anew.
    AssetBundleManager bundles(manifest, folder);
    const std::vector<std::string> request{"common_hospital_school", "school"};
    EXPECT_EQ(bundles.FilterBundleNamesThatNeedDownloading(request), request);
    EXPECT_TRUE(bundles.InstalledBundlePath("school").empty());

    Install("common_hospital_school");
    EXPECT_EQ(bundles.FilterBundleNamesThatNeedDownloading(request),
              std::vector<std::string>{"school"});
    Install("school");
    EXPECT_TRUE(bundles.FilterBundleNamesThatNeedDownloading(request).empty());
    EXPECT_TRUE(fs::exists(bundles.InstalledBundlePath("school") / "levels/school.level"));

    // A pack that lost a file is downloaded again; a name no manifest knows always is.
    fs::remove(folder.InstalledPath("school") / "levels/school.level");
    // Three different reasons in one request: the school lost a file, "attic" is in no manifest,
    // and the hospital was never installed.
    EXPECT_EQ(bundles.FilterBundleNamesThatNeedDownloading({"school", "attic", "hospital"}),
              (std::vector<std::string>{"school", "attic", "hospital"}));
}

// --- the size look-up --------------------------------------------------------------------

TEST(BundleSizeLookupTest, AFailedAnswerIsAskedAgainBackingOffToAMinute) {
    AssetBundleManager bundles(ShippedManifest(), game::ContentPackFolder("/nonexistent"));
    std::vector<std::string> asked;
    BundleSizeLookup::Answer pending;
    BundleSizeLookup lookup(bundles, [&](const std::string& name, BundleSizeLookup::Answer a) {
        asked.push_back(name);
        pending = std::move(a);
    });
    // The answer may ask the next pack at once, which replaces `pending`.
    const auto reply = [&](std::optional<std::uint64_t> bytes) {
        BundleSizeLookup::Answer answer = std::move(pending);
        answer(bytes);
    };
    lookup.Start();
    ASSERT_EQ(asked, std::vector<std::string>{"hospital"});

    // Each failure waits twice as long as the one before, up to 60 s.
    const std::vector<float> waits{1, 2, 4, 8, 16, 32, 60, 60};
    for (float wait : waits) {
        reply(std::nullopt);
        const std::size_t before = asked.size();
        // All these waits and the quarter second are exact in binary floating point, so the two
        // steps meet the limit exactly: not asked a quarter second early, asked when the time is
        // reached.
        lookup.Update(wait - 0.25f);
        EXPECT_EQ(asked.size(), before) << "asked again before " << wait << " s";
        lookup.Update(0.25f);
        EXPECT_EQ(asked.size(), before + 1) << "not asked again after " << wait << " s";
    }
    EXPECT_EQ(lookup.failures(), static_cast<int>(waits.size()));

    // An answer moves on to the next pack, whose first failure waits 1 s again.
    reply(2ull * 1048576);
    EXPECT_EQ(bundles.GetSize("hospital"), 2ull * 1048576);
    EXPECT_EQ(asked.back(), "school");
    reply(std::nullopt);
    lookup.Update(1.0f);
    // The hospital was asked once and then after each of the 8 failures, which makes 9; the school
    // was asked twice. Together that is 11, or 8 + 3.
    EXPECT_EQ(asked.size(), waits.size() + 3);
    reply(4096);
    ASSERT_EQ(asked.back(), "common_hospital_school");
    EXPECT_FALSE(lookup.finished());
    // Zero bytes count as an answer, unlike nullopt: the value is stored, nothing is retried, and
    // the look-up ends with its last pack.
    reply(0);
    EXPECT_TRUE(lookup.finished());
    EXPECT_EQ(bundles.GetSize("common_hospital_school"), 0u);
}

TEST(BundleSizeLookupTest, ALateAnswerAfterTheLookupIsGoneIsIgnored) {
    AssetBundleManager bundles(ShippedManifest(), game::ContentPackFolder("/nonexistent"));
    BundleSizeLookup::Answer pending;
    {
        BundleSizeLookup lookup(
            bundles, [&](const std::string&, BundleSizeLookup::Answer a) { pending = a; });
        lookup.Start();
    }
    // The copy of the answer outlives the look-up that made it. Calling it must neither touch the
    // destroyed object nor store a size.
    pending(1234);
    EXPECT_FALSE(bundles.GetSize("hospital"));
}

}  // namespace
