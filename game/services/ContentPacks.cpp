/*
 * Sets up the run's content packs as a runtime system and can fetch the lacking ones unattended.
 * Install loads the manifest, clears leftovers, registers the system and starts the size look-up,
 * which FixedStep then drives. InstallMissingUnattended fills a queue of names that
 * StartNextUnattended works through, one download at a time. When a download reports back, a task
 * posted to the main thread frees it and starts the next.
 */
#include "game/services/ContentPacks.h"

#include <utility>

#include <spdlog/spdlog.h>

#include "engine/core/MainThreadQueue.h"

namespace game {

ContentPacks& ContentPacks::Install(engine::Runtime& runtime, engine::HttpClient& http,
                                    const std::filesystem::path& contentDirectory,
                                    const std::filesystem::path& dataDirectory,
                                    std::string sourceUrl) {
    std::string error;
    std::optional<ContentPackManifest> manifest =
        ContentPackManifest::Load(contentDirectory / "packs" / "manifest.json", &error);
    if (!manifest) {
        spdlog::error("{}; the Hospital and the School cannot be installed", error);
        manifest = ContentPackManifest{};
    }
    ContentPackFolder folder(dataDirectory / "packs");
    // This has to come before the first download, since it would delete the folder being filled.
    if (const int cleared = folder.RemoveLeftovers(); cleared > 0)
        spdlog::info("{} unfinished pack download(s) cleared", cleared);
    auto& packs = runtime.AddSystem(std::make_unique<ContentPacks>(
        http, AssetBundleManager(std::move(*manifest), std::move(folder)), std::move(sourceUrl),
        contentDirectory));
    // The shipped manifest is where the sizes come from; a pack it lacks is asked again later.
    AssetBundleManager& bundles = packs.bundles_;
    // The callback holds a reference to the system's own bundles_. That member is declared before
    // sizes_, so it is destroyed after the look-up that uses it.
    packs.sizes_ = std::make_unique<BundleSizeLookup>(
        bundles, [&bundles](const std::string& name, BundleSizeLookup::Answer answer) {
            const ContentPack* pack = bundles.manifest().Find(name);
            answer(pack ? std::optional<std::uint64_t>(pack->TotalSize()) : std::nullopt);
        });
    packs.sizes_->Start();
    return packs;
}

ContentPacks* ContentPacks::Current() {
    return engine::Runtime::Current().GetSystem<ContentPacks>();
}

ContentPacks::ContentPacks(engine::HttpClient& http, AssetBundleManager bundles,
                           std::string sourceUrl, std::filesystem::path contentDirectory)
    : http_(http),
      bundles_(std::move(bundles)),
      sourceUrl_(std::move(sourceUrl)),
      contentDirectory_(std::move(contentDirectory)) {}

// A level without a bundle and a bundle with an empty installed path both end at the content
// folder.
std::filesystem::path ContentPacks::LevelRoot(std::string_view sceneName) const {
    const std::string bundle = AssetBundleManager::BundleOfLevel(sceneName);
    const std::filesystem::path installed =
        bundle.empty() ? std::filesystem::path{} : bundles_.InstalledBundlePath(bundle);
    return installed.empty() ? contentDirectory_ : installed;
}

void ContentPacks::InstallMissingUnattended() {
    // The queue is replaced, not extended, so a second call does not list a pack twice. If a
    // download is under way, its completion task carries on with the new list.
    unattended_ =
        bundles_.FilterBundleNamesThatNeedDownloading(AssetBundleManager::allBundleNames());
    if (!download_)
        StartNextUnattended();
}

void ContentPacks::StartNextUnattended() {
    while (!unattended_.empty()) {
        const std::string name = unattended_.front();
        // The name leaves the queue before its download starts, and the callback ignores the
        // outcome, so a failed pack is not retried in this pass and does not hold up the others.
        unattended_.erase(unattended_.begin());
        const ContentPack* pack = bundles_.manifest().Find(name);
        if (pack == nullptr)
            continue;
        spdlog::info("content pack \"{}\" is not installed; fetching it from {}", name, sourceUrl_);
        download_ = std::make_unique<ContentPackDownload>(
            http_, *pack, sourceUrl_, bundles_.folder(), [this](const ContentPackDownload&) {
                // Not from inside the download's own callback: it is still on the stack.
                engine::Runtime::Current().mainThread().Post([this] {
                    download_.reset();
                    StartNextUnattended();
                });
            });
        download_->Start();
        return;
    }
}

void ContentPacks::FixedStep(float seconds) {
    // Install adds the system to the runtime before it creates sizes_, so the pointer can be null
    // here.
    if (sizes_)
        sizes_->Update(seconds);
}

}  // namespace game
