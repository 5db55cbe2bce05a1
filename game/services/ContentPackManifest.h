#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One file of a content pack, as the manifest shipped with the game describes it.
struct ContentPackFile {
    std::string path;        ///< relative to the pack's folder, '/'-separated, never leaving it
    std::uint64_t size = 0;  ///< [bytes]
    std::string sha256;      ///< lower-case hex
};

struct ContentPack {
    std::string name;
    std::vector<ContentPackFile> files;

    std::uint64_t TotalSize() const;  ///< [bytes]
    // SHA-256 of the pack's file list (paths, sizes, hashes): what an installed copy was made from.
    std::string Digest() const;
};

// The list of downloadable packs and their files. It is the trust anchor of a download: the
// server only supplies bytes, which must match a file named here in size and hash, and every
// path on the disk comes from here.
class ContentPackManifest {
public:
    // A refused document gives no manifest and says where and what is wrong in `error`.
    static std::optional<ContentPackManifest> Parse(std::string_view json,
                                                    const std::string& source, std::string* error);
    static std::optional<ContentPackManifest> Load(const std::filesystem::path& file,
                                                   std::string* error);

    const ContentPack* Find(std::string_view name) const;
    const std::vector<ContentPack>& packs() const { return packs_; }

    // A path a pack file may have: relative, made of plain names (letters, digits, '.', '-',
    // '_'), none of them "." or "..".
    static bool IsSafeRelativePath(std::string_view path);

private:
    std::vector<ContentPack> packs_;
};

}  // namespace game
