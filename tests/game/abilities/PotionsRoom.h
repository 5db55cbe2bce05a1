#pragma once

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Shader.h"
#include "engine/ui/Text.h"
#include "game/abilities/Countdown.h"
#include "game/abilities/Potion.h"
#include "game/abilities/PotionEffectManager.h"
#include "game/abilities/PotionsBuilder.h"
#include "game/core/Messenger.h"
#include "game/house/FloorManager.h"
#include "tests/support/LevelTestScene.h"
#include "tests/support/MessageRecorder.h"

namespace potions_test {

// One room of the ground floor with a bottle of each kind, two pairs of hint icons on the north
// wall and the player in the middle. Rows are 12 cells between the walls; `bottleRows` may be
// several lines.
inline std::string RoomLevel(const std::string& bottleRows = "#..p....q....#",
                             const std::string& iconsRow = "#I.J......I.J#") {
    return "level Mansion\ncell 1\nfloor1 3.0\nfloor2 6.4\n\nlegend\n# wall\n. floor\nX exit\n"
           "p Potion id=0\nq Potion id=1\nI PotionIcon0\nJ PotionIcon1\nend\n\n"
           "floor 0 elevation=0 height=3.2\n"
           "##############\n" +
           iconsRow + "\n#............#\n" + bottleRows +
           "\n#............#\n#............#\n######X#######\nend\n\n"
           "objects\nPlayerStart 0 7.5 4.5 facing=0\nMoneyBag 0 1.5 5.5\nStartingPosition 0 12.5 "
           "5.5\nend\n";
}

// What a bottle and a witch's trap post.
inline void Drink(int kind) {
    game::Messenger::post(game::Messages::POTION_CONSUMED, kind);
}
inline void Curse(int kind, float multiplier) {
    game::Messenger::post(game::Messages::WITCH_TRAP_ACTIVATED, kind, multiplier);
}

// What the effects tell the rest of the game: each flag effect's last state and every post.
class EffectLog : public engine::Component {
public:
    std::map<game::Messages, bool> on;  ///< the last flag each effect posted
    std::vector<std::string> posts;
    std::vector<int> countdowns;
    int finishes = 0;
    int extraEyes = 0;
    int sprints = 0;
    std::vector<int> consumed;

    // The effects whose last post said they are on.
    int Running() const {
        int running = 0;
        for (const auto& [effect, flag] : on)
            running += flag ? 1 : 0;
        return running;
    }

protected:
    void Awake() override {
        using game::Messages;
        const std::pair<Messages, const char*> flags[] = {
            {Messages::CLOAK_EFFECT, "Cloak"},
            {Messages::DRUNK_EFFECT, "Drunk"},
            {Messages::LIMITED_VISION_EFFECT, "LimitedVision"},
            {Messages::BAGS_VISION_EFFECT, "MoneyBagsVision"}};
        for (const auto& [id, name] : flags) {
            recorder_.On<bool>(id, [this, id = id, name = std::string(name)](bool flag) {
                on[id] = flag;
                posts.push_back(name + (flag ? " on" : " off"));
            });
        }
        recorder_.Keep(Messages::COUNTDOWN, countdowns);
        recorder_.Keep(Messages::POTION_CONSUMED, consumed);
        recorder_.Count(Messages::COUNTDOWN_FINISHED, finishes);
        recorder_.Count(Messages::EXTRA_EYES_EFFECT, extraEyes);
        recorder_.On<bool>(Messages::SPRINT_EFFECT, [this](bool) { ++sprints; });
    }

private:
    testsupport::MessageRecorder recorder_;
};

// The room with the potions put on by the game's own builder and the shipped effect table.
class PotionsRoom : public testsupport::LevelTestScene {
protected:
    void Load(const std::string& text = RoomLevel()) {
        ASSERT_NO_FATAL_FAILURE(LoadLevelScene(
            LevelFromText(text, "potions.level"),
            [this](engine::Scene&) {
                log = &engine::GameObject::Create("Log").AddComponent<EffectLog>();
            },
            [this](engine::Scene& scene) {
                auto& floors = game::FloorManager::Instance();
                floors.floor1 = level_->floor1;
                floors.floor2 = level_->floor2;
                game::BuildPotions(scene, table);
            },
            "Potions"));
        runtime.StepFrames(2);
        manager = &game::PotionEffectManager::Instance();
    }

    std::string Running() const {
        game::PotionEffect* effect = manager->currentEffect.Get();
        return effect ? effect->gameObject().name() : "none";
    }
    static std::string CountdownText() {
        auto* countdown = engine::GameObject::Find("Countdown");
        return countdown ? countdown->GetComponent<engine::Text>()->text : "no countdown";
    }

    // The cases' own table, so a designer's change to the shipped one breaks none of them.
    static game::PotionEffectTable CaseTable() {
        game::PotionEffectTable table;
        table.basicEffects = {"LimitedVision", "Cloak"};
        table.compoundEffects = {"Drunk", "MoneyBagsVision", "Sprint", "ExtraEyes"};
        table.durations = {{"Cloak", 20},         {"Drunk", 15},           {"ExtraEyes", 3},
                           {"LimitedVision", 25}, {"MoneyBagsVision", 12}, {"Sprint", 5}};
        return table;
    }

    game::PotionEffectTable table = CaseTable();
    EffectLog* log = nullptr;
    game::PotionEffectManager* manager = nullptr;
};

}  // namespace potions_test
