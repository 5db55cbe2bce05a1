/*
 * Turns the manifest's JSON into a checked list of packs. Load reads the file and hands its text
 * to Parse, which runs CheckPack on the pack entries, and that runs CheckFile on their files. Both
 * checks return a reason as text, with an empty text meaning the entry was accepted. The first
 * reason ends the parse, so a partly read manifest is never returned. Names and paths pass
 * IsSafeRelativePath because ContentPackFolder joins them to a directory on the disk.
 */
#include "game/services/ContentPackManifest.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/storage/Sha256.h"

namespace game {

namespace {

// The ranges are spelled out, so the locale plays no part. Slash, backslash, colon, space and all
// non-ASCII bytes fall outside them, which rules out drive prefixes such as "C:" and Windows
// separators.
bool IsPlainNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '-' || c == '_';
}

// Upper-case digits are refused, so a hash has one spelling only and ContentPack::Digest cannot
// vary with letter case.
bool IsLowerHex(std::string_view text, std::size_t length) {
    if (text.size() != length)
        return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

// The reason an entry is refused; empty when it is sound.
std::string CheckFile(const nlohmann::json& entry, ContentPackFile& file) {
    // `file` is filled in as the checks pass, so after a refusal it may be half set; CheckPack
    // then drops it.
    if (!entry.is_object())
        return "a file entry is not an object";
    const auto path = entry.find("path");
    if (path == entry.end() || !path->is_string())
        return "a file has no \"path\" string";
    file.path = path->get<std::string>();
    if (!ContentPackManifest::IsSafeRelativePath(file.path))
        return "file \"" + file.path +
               "\": the path must be relative, of plain names, and stay "
               "inside the pack";
    const auto size = entry.find("size");
    // The parser stores only non-negative integer literals as unsigned, so -1, 1.5 and 1e3 are all
    // refused here.
    if (size == entry.end() || !size->is_number_unsigned())
        return "file \"" + file.path + "\": \"size\" must be a whole number of bytes";
    file.size = size->get<std::uint64_t>();
    const auto hash = entry.find("sha256");
    if (hash == entry.end() || !hash->is_string() || !IsLowerHex(hash->get<std::string>(), 64))
        return "file \"" + file.path + "\": \"sha256\" must be 64 lower-case hex digits";
    file.sha256 = hash->get<std::string>();
    return {};
}

std::string CheckPack(const nlohmann::json& entry, ContentPack& pack) {
    if (!entry.is_object())
        return "a pack entry is not an object";
    const auto name = entry.find("name");
    if (name == entry.end() || !name->is_string() || name->get<std::string>().empty())
        return "a pack has no \"name\"";
    pack.name = name->get<std::string>();
    // IsSafeRelativePath accepts "a/b", so the slash is tested separately: a pack name becomes a
    // single folder directly under the packs directory.
    if (!ContentPackManifest::IsSafeRelativePath(pack.name) ||
        pack.name.find('/') != std::string::npos)
        return "pack \"" + pack.name + "\": the name must be one plain name";
    const auto files = entry.find("files");
    if (files == entry.end() || !files->is_array() || files->empty())
        return "pack \"" + pack.name + "\": \"files\" must list at least one file";
    for (const nlohmann::json& fileEntry : *files) {
        ContentPackFile file;
        if (std::string problem = CheckFile(fileEntry, file); !problem.empty())
            return "pack \"" + pack.name + "\": " + problem;
        // Two entries with the same path would claim the same place on the disk, so each file is
        // compared with those already accepted.
        for (const ContentPackFile& earlier : pack.files) {
            if (earlier.path == file.path)
                return "pack \"" + pack.name + "\": file \"" + file.path + "\" is listed twice";
        }
        pack.files.push_back(std::move(file));
    }
    return {};
}

}  // namespace

// Adds up the sizes the manifest declares without looking at the disk. A pack with no files gives
// 0.
std::uint64_t ContentPack::TotalSize() const {
    std::uint64_t total = 0;
    for (const ContentPackFile& file : files)
        total += file.size;
    return total;
}

// Hashes one line per file, such as "maps/a.bin 120 <hash>", in manifest order, so reordering the
// files changes the digest too. Accepted paths hold no space or newline, so the fields cannot run
// into each other. Changing this format makes every installed copy stale, because its marker no
// longer matches.
std::string ContentPack::Digest() const {
    engine::Sha256 hash;
    for (const ContentPackFile& file : files)
        hash.Add(file.path + " " + std::to_string(file.size) + " " + file.sha256 + "\n");
    return hash.HexDigest();
}

bool ContentPackManifest::IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.back() == '/')
        return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        // Without a further slash find gives npos, which min turns into the end of the text. For
        // "a/b" the parts are [0,1) and [2,3), then start becomes 4, past the size of 3, and the
        // loop ends. "a//b" gives an empty part at 2 and is refused.
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        for (char c : part) {
            if (!IsPlainNameCharacter(c))
                return false;
        }
        start = end + 1;
    }
    return true;
}

std::optional<ContentPackManifest> ContentPackManifest::Parse(std::string_view json,
                                                              const std::string& source,
                                                              std::string* error) {
    auto refuse = [&](const std::string& problem) -> std::optional<ContentPackManifest> {
        if (error)
            *error = source + ": " + problem;
        return std::nullopt;
    };
    // The last argument turns exceptions off, so malformed text comes back as a discarded value,
    // tested next.
    const nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded())
        return refuse("not a JSON document");
    // For anything but an object, end() is a mere placeholder; the test below asks is_object
    // first, so `packs` is dereferenced only when it was found. An empty list is accepted, unlike
    // an empty "files".
    const auto packs = document.is_object() ? document.find("packs") : document.end();
    if (!document.is_object() || packs == document.end() || !packs->is_array())
        return refuse("\"packs\" must be a list");
    ContentPackManifest manifest;
    for (const nlohmann::json& entry : *packs) {
        ContentPack pack;
        if (std::string problem = CheckPack(entry, pack); !problem.empty())
            return refuse(problem);
        // Find searches the packs accepted so far, so the second of two equal names is the one
        // refused.
        if (manifest.Find(pack.name))
            return refuse("pack \"" + pack.name + "\" is listed twice");
        manifest.packs_.push_back(std::move(pack));
    }
    return manifest;
}

std::optional<ContentPackManifest> ContentPackManifest::Load(const std::filesystem::path& file,
                                                             std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error)
            *error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string(), error);
}

// The pointer refers to an element of packs_, so it must not be kept longer than the manifest. An
// unknown name gives null.
const ContentPack* ContentPackManifest::Find(std::string_view name) const {
    for (const ContentPack& pack : packs_) {
        if (pack.name == name)
            return &pack;
    }
    return nullptr;
}

}  // namespace game
