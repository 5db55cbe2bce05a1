#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/EngineSystem.h"
#include "engine/core/Runtime.h"
#include "engine/net/HttpClient.h"
#include "game/services/AssetBundleManager.h"
#include "game/services/ContentPackDownload.h"

namespace game {

// The run's packs: the shipped manifest, the packs folder of the data directory and the size
// look-up, and where the levels that come as packs are read from.
class ContentPacks : public engine::EngineSystem {
public:
    // Reads "<content>/packs/manifest.json" (a broken one is logged and leaves every pack
    // missing), clears what killed downloads left and starts the size look-up.
    static ContentPacks& Install(engine::Runtime& runtime, engine::HttpClient& http,
                                 const std::filesystem::path& contentDirectory,
                                 const std::filesystem::path& dataDirectory, std::string sourceUrl);
    static ContentPacks* Current();

    ContentPacks(engine::HttpClient& http, AssetBundleManager bundles, std::string sourceUrl,
                 std::filesystem::path contentDirectory);

    AssetBundleManager& bundles() { return bundles_; }
    const std::string& sourceUrl() const { return sourceUrl_; }

    // The folder a level's files are read from: its installed pack for a level that comes as
    // a pack, else the content folder shipped with the game.
    std::filesystem::path LevelRoot(std::string_view sceneName) const;

    // Fetches every pack not whole here from the source, one after another, asking nobody:
    // for runs with no person at the screen.
    void InstallMissingUnattended();
    bool installing() const { return download_ != nullptr; }

    void FixedStep(float seconds) override;

private:
    void StartNextUnattended();

    engine::HttpClient& http_;
    AssetBundleManager bundles_;
    std::string sourceUrl_;
    std::filesystem::path contentDirectory_;
    std::unique_ptr<BundleSizeLookup> sizes_;
    std::vector<std::string> unattended_;
    std::unique_ptr<ContentPackDownload> download_;
};

}  // namespace game
