#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/core/Enemy.h"
#include "game/core/Level.h"
#include "game/results/journal/JournalLevel.h"

namespace game {

// The journal as content (content/journal/journal.json): each level's entries in their order,
// the thoughts first, and each story monster's six lines. Monsters the file does not name
// (the Witch, Sandbox, Double, Custom) have no lines.
class JournalBook {
public:
    static void SetDirectory(const std::filesystem::path& directory);
    // The shipped book, read once; a broken file is logged and reads as an empty book.
    static const JournalBook& Shipped();
    // Reads a book; every problem is logged as "file: where: what" and kept in `errors`.
    static JournalBook Load(const std::filesystem::path& file);

    std::vector<JournalLevel> levels;
    std::vector<JournalEnemy> enemies;
    std::vector<std::string> errors;

    const JournalLevel* LevelOf(Level level) const;
    const JournalEnemy* EnemyOf(Enemy enemy) const;
    // The menu's page of a level: its entries, then the lines of its story monster.
    std::vector<JournalData> PageOf(Level level) const;
    static Enemy StoryMonsterOf(Level level);
};

}  // namespace game
