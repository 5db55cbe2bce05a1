/*
 * Loads the journal's JSON file into lists of entries per level and per monster, and answers
 * lookups on them. Load checks the file, ReadBook walks its two sections and ReadEntries resolves
 * the names; each adds to one list of errors and carries on where it can, so a bad name costs that
 * name and not the book. Shipped keeps one loaded book for the directory given to SetDirectory,
 * which should therefore be called first.
 */
#include "game/results/journal/JournalBook.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

namespace game {
namespace {

using nlohmann::json;

// 1,048,576 bytes, tested before the content is read, so a larger file is not loaded into memory.
constexpr std::uintmax_t kLargestBook = 1u << 20;  ///< a book is a few kilobytes [bytes]

// One path shared by SetDirectory and Shipped, created on first use and empty until it is set.
std::filesystem::path& Directory() {
    static std::filesystem::path directory;
    return directory;
}

// The name must match ToString exactly. Metro is not in the list, so a section for it is reported
// as an unknown level.
std::optional<Level> LevelNamed(const std::string& name) {
    for (Level level : {Level::Mansion, Level::Hospital, Level::School}) {
        if (ToString(level) == name)
            return level;
    }
    return std::nullopt;
}

std::optional<Enemy> EnemyNamed(const std::string& name) {
    for (Enemy enemy : {Enemy::Krasue, Enemy::Charlie, Enemy::Dog, Enemy::Custom, Enemy::Sandbox,
                        Enemy::Double, Enemy::Witch}) {
        if (ToString(enemy) == name)
            return enemy;
    }
    return std::nullopt;
}

// The entries of one list; an unknown or repeated name is an error and is left out.
std::vector<JournalData> ReadEntries(const json& list, const std::string& where,
                                     std::vector<std::string>& errors) {
    std::vector<JournalData> entries;
    if (!list.is_array()) {
        errors.push_back(where + ": must be a list of entry names");
        return entries;
    }
    for (std::size_t index = 0; index < list.size(); ++index) {
        const std::string at = where + "[" + std::to_string(index) + "]";
        // An item that is not a string is handled like an unknown name, and dump() prints it in
        // the message whatever its type.
        const std::optional<JournalData> entry =
            list[index].is_string() ? JournalData::Find(list[index].get<std::string>())
                                    : std::nullopt;
        if (!entry) {
            errors.push_back(at + ": " + list[index].dump() + " is no journal entry");
            continue;
        }
        // The first mention keeps its place in the order; later ones are dropped.
        if (std::find(entries.begin(), entries.end(), *entry) != entries.end()) {
            errors.push_back(at + ": " + std::string(entry->Name()) + " is listed twice");
            continue;
        }
        entries.push_back(*entry);
    }
    return entries;
}

void ReadBook(const json& document, JournalBook& book) {
    if (!document.is_object()) {
        book.errors.push_back("the book must be an object with \"levels\" and \"enemies\"");
        return;
    }
    // The two sections are read independently: if one is missing, the other still fills its part
    // of the book.
    if (const auto levels = document.find("levels");
        levels != document.end() && levels->is_object()) {
        // The JSON library walks an object by sorted key and not in file order. Lookups go by id,
        // so just the order inside each list matters.
        for (const auto& [name, list] : levels->items()) {
            const std::optional<Level> level = LevelNamed(name);
            if (!level) {
                book.errors.push_back("levels." + name + ": no such level");
                continue;
            }
            // A level whose list is malformed is still added, with no entries, so LevelOf finds it
            // and does not return null.
            book.levels.push_back({*level, ReadEntries(list, "levels." + name, book.errors)});
        }
    } else {
        book.errors.push_back("\"levels\" is missing or not an object");
    }
    if (const auto enemies = document.find("enemies");
        enemies != document.end() && enemies->is_object()) {
        for (const auto& [name, list] : enemies->items()) {
            const std::optional<Enemy> enemy = EnemyNamed(name);
            if (!enemy) {
                book.errors.push_back("enemies." + name + ": no such monster");
                continue;
            }
            JournalEnemy lines;
            lines.enemyId = *enemy;
            lines.dialogues = ReadEntries(list, "enemies." + name, book.errors);
            book.enemies.push_back(std::move(lines));
        }
    } else {
        book.errors.push_back("\"enemies\" is missing or not an object");
    }
}

}  // namespace

void JournalBook::SetDirectory(const std::filesystem::path& directory) {
    Directory() = directory;
}

const JournalBook& JournalBook::Shipped() {
    static std::filesystem::path readFrom;
    static JournalBook book;
    // Loads again when the directory has changed, and on each call while none is set. The new book
    // is assigned over the old one, so pointers from LevelOf or EnemyOf must not be kept across a
    // reload.
    if (readFrom != Directory() || readFrom.empty()) {
        readFrom = Directory();
        book = Load(readFrom / "journal.json");
    }
    return book;
}

JournalBook JournalBook::Load(const std::filesystem::path& file) {
    JournalBook book;
    std::error_code failure;
    // The error_code overload reports a missing file without throwing. The size means nothing
    // after a failure, so the failure is tested first.
    const std::uintmax_t size = std::filesystem::file_size(file, failure);
    std::ifstream in(file, std::ios::binary);
    if (failure || !in) {
        book.errors.push_back("cannot be read");
    } else if (size > kLargestBook) {
        book.errors.push_back("is larger than " + std::to_string(kLargestBook) + " bytes");
    } else {
        std::stringstream text;
        text << in.rdbuf();
        // With exceptions switched off, a syntax error comes back as a discarded value.
        const json document = json::parse(text.str(), nullptr, false);
        if (document.is_discarded())
            book.errors.push_back("is not valid JSON");
        else
            ReadBook(document, book);
    }
    // The file name is put in front here, once for all, so the functions above report just the
    // place and the problem.
    for (std::string& error : book.errors) {
        error = file.string() + ": " + error;
        spdlog::error("journal: {}", error);
    }
    return book;
}

// Null when the book has no section for the level; the pointer is into this book and lives no
// longer than it does.
const JournalLevel* JournalBook::LevelOf(Level level) const {
    for (const JournalLevel& entries : levels) {
        if (entries.levelId == level)
            return &entries;
    }
    return nullptr;
}

const JournalEnemy* JournalBook::EnemyOf(Enemy enemy) const {
    for (const JournalEnemy& lines : enemies) {
        if (lines.enemyId == enemy)
            return &lines;
    }
    return nullptr;
}

Enemy JournalBook::StoryMonsterOf(Level level) {
    switch (level) {
        case Level::Hospital:
            return Enemy::Charlie;
        case Level::School:
            return Enemy::Dog;
        // Covers the Mansion, and Metro as well.
        default:
            return Enemy::Krasue;
    }
}

// Returns a copy in which either part may be missing. For the Hospital it holds the level's items
// followed by Charlie's lines; with an empty book it is empty.
std::vector<JournalData> JournalBook::PageOf(Level level) const {
    std::vector<JournalData> page;
    if (const JournalLevel* entries = LevelOf(level))
        page = entries->items;
    if (const JournalEnemy* lines = EnemyOf(StoryMonsterOf(level)))
        page.insert(page.end(), lines->dialogues.begin(), lines->dialogues.end());
    return page;
}

}  // namespace game
