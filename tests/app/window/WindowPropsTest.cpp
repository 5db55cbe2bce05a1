// The props, the portraits puzzle and the School's bell as a player meets them in a real
// window: a player stands before each thing, looks at it and presses E. With NOKTHAR_SHOTS_DIR
// set, the frames looked at are also written there as PNG files.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <stb_image_write.h>

#include "WindowedGameTest.h"
#include "engine/anim/Animator.h"
#include "engine/anim/OpenCloseMotion.h"
#include "engine/character/FirstPersonCamera.h"
#include "engine/character/FirstPersonController.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/core/GameState.h"
#include "game/house/doors/Door.h"
#include "game/house/portraits/Portrait.h"
#include "game/house/portraits/PortraitsMinigame.h"
#include "game/house/props/Call.h"
#include "game/house/props/EatingRats.h"
#include "game/house/props/Gramofon.h"
#include "game/house/props/MusicBox.h"
#include "game/house/props/Phone.h"
#include "game/house/props/RecordPlayer.h"
#include "game/house/props/ShakingItem.h"
#include "game/house/school/BreakLessonClock.h"
#include "game/house/school/LessonBreakManager.h"
#include "game/levels/LevelObjectSettings.h"
#include "game/round/PlayerManager.h"
#include "game/scenes/GameScenes.h"

namespace {

// Walks a player up to things placed in a level, uses them and checks the components' state and,
// in places, the change in the picture. A test calls Open first, which sets the round's choices,
// starts it and finds `player`; StandBefore and LookAt then pose the body and camera, and Shot
// keeps a frame in `captured`. Picture checks compare two kept frames, so the earlier one is
// copied before the next Shot and both are taken from the same pose. Waiting is counted in steps
// of 1/60 s.
constexpr float kFrame = 1.0f / 60.0f;  ///< each step's time [s], whatever the machine's speed
constexpr int kFramesPerSecond = 60;

class WindowPropsTest : public apptest::WindowedGameTest {
protected:
    WindowPropsTest() : WindowedGameTest("nokthar-window-props") {}

    void Open(game::Level level, game::Enemy enemy) {
        OpenWindowedGame();
        if (HasFatalFailure())
            return;
        engine::Input::SetMouseAsTouch(false);
        game::GameState::level = level;
        game::GameState::difficulty = game::Difficulty::Casual;
        game::GameState::enemy = enemy;
        game::StartRoundNow();
        Frames(150);  // past the fade-in
        player = engine::GameObject::FindWithTag("Player");
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            runtime->Step(kFrame);
    }
    // The fraction of a frame is dropped: 15.5 s is 930 steps, 0.99 s is 59.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * kFramesPerSecond)); }
    // Holds the key for one step, then lets the release and a 0.6 s pause pass: 1 + 2 + 36 steps,
    // about 0.65 s altogether. Callers' own waits come on top of that.
    void PressKey(SDL_Scancode code) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.scancode = code;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        Frames(1);
        event.type = SDL_KEYUP;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        Frames(2);
        Seconds(0.6f);  // two taps this close would count as one
    }
    // Gathers the objects placed in the level by their settings' kind string, which must match
    // exactly. The tests take front() of the result, so the opened level has to hold at least one.
    static std::vector<engine::GameObject*> OfKind(const std::string& kind) {
        std::vector<engine::GameObject*> found;
        for (auto* settings : engine::FindObjectsOfType<game::LevelObjectSettings>(true)) {
            if (settings->kind == kind)
                found.push_back(&settings->gameObject());
        }
        return found;
    }
    // Stands the player `distance` from `thing` on the open side (walkable, with no wall
    // between), its facing side first, and turns their eyes to `aim`.
    void StandBefore(const engine::GameObject& thing, const glm::vec3& aim, float distance) {
        const glm::vec3 at = thing.transform().position();
        // The fallback when none of the eight directions will do: straight ahead of the thing, at
        // its own height rather than the floor's.
        glm::vec3 feet = at + thing.transform().forward() * distance;
        const float floor = FloorBelow(thing);
        const auto walls = engine::LayerMask::GetMask({"Walls", "Furniture", "Doors"});
        // Tries directions 45 degrees apart, starting with the thing's forward, and takes the
        // first that passes; turn 2 is a quarter turn round the vertical axis and turn 7 is 315
        // degrees.
        for (int turn = 0; turn < 8; ++turn) {
            const glm::quat yaw = glm::angleAxis(glm::radians(45.0f * turn), glm::vec3(0, 1, 0));
            const glm::vec3 away = yaw * thing.transform().forward();
            const glm::vec3 spot{at.x + away.x * distance, floor, at.z + away.z * distance};
            // Walkable ground has to lie within 0.3 of the spot; the sampled point, not the spot
            // itself, becomes the player's position.
            const engine::NavMeshHit ground = engine::NavMesh::SamplePosition(spot, 0.3f);
            // The ray runs level at 1.2 above the floor, from the thing outwards to the player's
            // spot, so a wall, a piece of furniture or a door between them rules the direction
            // out.
            const glm::vec3 eye{at.x, floor + 1.2f, at.z};
            if (!ground.hit ||
                engine::Physics::Raycast(eye, glm::normalize(glm::vec3(away.x, 0, away.z)),
                                         distance, walls))
                continue;
            feet = ground.position;
            break;
        }
        player->transform().SetPosition(feet);
        // Lets the camera follow the moved body, because LookAt works from where the eyes are now.
        Frames(3);
        LookAt(aim);
    }
    // The walking surface under a thing: floor heights are 0, 3.4 and 6.8 in every level.
    static float FloorBelow(const engine::GameObject& thing) {
        const float y = thing.transform().position().y;
        // A thing at height 4.5 is on the 3.4 floor. The test is on the thing's origin, so one at
        // 3.39 counts as standing on floor 0.
        return y >= 6.8f ? 6.8f : y >= 3.4f ? 3.4f : 0.0f;
    }
    void LookAt(const glm::vec3& aim) {
        auto* controller = player->GetComponent<engine::FirstPersonController>();
        const glm::vec3 eyes = Eyes().position();
        const glm::vec3 to = aim - eyes;
        // Yaw 0 faces +z and grows towards +x: a target 1 along both axes gives 45 degrees. Pitch
        // is measured against the level distance, so a target 1 up and 1 away gives 45 as well.
        controller->SetYaw(glm::degrees(std::atan2(to.x, to.z)));
        controller->camera()->SetPitch(
            glm::degrees(std::atan2(to.y, glm::length(glm::vec2(to.x, to.z)))));
        Frames(2);
    }
    const engine::Transform& Eyes() const {
        return game::PlayerManager::Instance().PlayerCamera()->transform();
    }
    // Draws one frame, keeps it, and writes it as `name`.png when asked to.
    void Shot(const std::string& name) {
        // The frame is kept even when no folder is set, because tests compare `captured`
        // afterwards; the folder decides only whether a file is written.
        capture = true;
        Frames(1);
        const char* folder = std::getenv("NOKTHAR_SHOTS_DIR");
        if (!folder || captured.empty())
            return;
        std::filesystem::create_directories(folder);
        stbi_flip_vertically_on_write(1);
        const std::string file = (std::filesystem::path(folder) / (name + ".png")).string();
        stbi_write_png(file.c_str(), capturedSize.x, capturedSize.y, 4, captured.data(),
                       capturedSize.x * 4);
    }
    // How much the kept frame differs from `before` in a square round a screen point.
    double ChangeAround(const std::vector<std::uint8_t>& before, glm::vec2 point, int half) const {
        double sum = 0.0;
        int count = 0;
        // The square includes both edges, so a half of 25 covers 51 by 51 = 2601 pixels. Those off
        // the screen are left out of the count, and with none left the result is 0.
        for (int y = static_cast<int>(point.y) - half; y <= static_cast<int>(point.y) + half; ++y)
            for (int x = static_cast<int>(point.x) - half; x <= static_cast<int>(point.x) + half;
                 ++x) {
                if (x < 0 || y < 0 || x >= capturedSize.x || y >= capturedSize.y)
                    continue;
                const std::size_t i = (static_cast<std::size_t>(y) * capturedSize.x + x) * 4;
                for (int c = 0; c < 3; ++c)
                    sum += std::abs(int(captured[i + c]) - int(before[i + c]));
                ++count;
            }
        return count ? sum / (count * 3.0) : 0.0;
    }
    // How many pixels around `point` changed visibly (by more than 3 of 255 in a channel) since
    // `before`: the frames are drawn alike, so only what moved changes.
    int ChangedPixelsAround(const std::vector<std::uint8_t>& before, glm::vec2 point,
                            int half) const {
        int changed = 0;
        for (int y = static_cast<int>(point.y) - half; y <= static_cast<int>(point.y) + half; ++y)
            for (int x = static_cast<int>(point.x) - half; x <= static_cast<int>(point.x) + half;
                 ++x) {
                if (x < 0 || y < 0 || x >= capturedSize.x || y >= capturedSize.y)
                    continue;
                const std::size_t i = (static_cast<std::size_t>(y) * capturedSize.x + x) * 4;
                for (int c = 0; c < 3; ++c) {
                    if (std::abs(int(captured[i + c]) - int(before[i + c])) > 3) {
                        ++changed;
                        break;
                    }
                }
            }
        return changed;
    }
    // Drops the depth and uses the main camera as it stands, so the point fits a kept frame only
    // while the camera has not moved since.
    static glm::vec2 OnScreen(const glm::vec3& point) {
        return glm::vec2(engine::Camera::main()->WorldToScreenPoint(point));
    }

    engine::GameObject* player = nullptr;
};

TEST_F(WindowPropsTest, AMansionRoundsPhonePianoMusicBoxAndGramophoneAnswerThePlayer) {
    Open(game::Level::Mansion, game::Enemy::Krasue);
    // The telephone rings after lingering and is answered with E.
    engine::GameObject& phone = *OfKind("Phone").front();
    engine::GameObject& receiver = *phone.FindChild("Call");
    StandBefore(phone, receiver.transform().position(), 1.0f);
    Seconds(15.5f);
    Shot("mansion-phone-ringing");
    PressKey(SDL_SCANCODE_E);
    EXPECT_FALSE(receiver.GetComponent<game::Call>()->firstTime) << "answered with E";
    EXPECT_FALSE(phone.GetComponent<game::Phone>()->firstTime);

    // The music box opens its lid and plays.
    engine::GameObject& box = *OfKind("MusicBox").front();
    engine::GameObject& lid = *box.FindChild("lid");
    StandBefore(box, box.transform().position() + glm::vec3(0, 0.1f, 0), 0.9f);
    Shot("mansion-musicbox-shut");
    // A copy, because the next Shot overwrites `captured`. The lid's screen point is taken from
    // this same pose.
    const std::vector<std::uint8_t> shut = captured;
    const glm::vec2 lidOnScreen = OnScreen(lid.transform().position());
    PressKey(SDL_SCANCODE_E);
    Seconds(1.5f);
    Shot("mansion-musicbox-open");
    EXPECT_TRUE(box.GetComponent<game::MusicBox>()->isPlaying);
    EXPECT_GT(ChangeAround(shut, lidOnScreen, 25), 4.0) << "the lid stands open in the picture";

    // The gramophone's record spins.
    engine::GameObject& gramophone = *OfKind("Gramofon").front();
    StandBefore(gramophone, gramophone.transform().position() + glm::vec3(0, 0.2f, 0), 1.0f);
    PressKey(SDL_SCANCODE_E);
    Seconds(2.0f);
    Shot("mansion-gramophone-playing");
    EXPECT_EQ(gramophone.GetComponent<game::RecordPlayer>()->mode, game::RecordPlayer::Playing);

    // The piano is played.
    engine::GameObject& piano = *OfKind("Piano").front();
    StandBefore(piano, piano.transform().position() + glm::vec3(0, 0.9f, 0), 1.3f);
    Shot("mansion-piano");
    PressKey(SDL_SCANCODE_E);
    Seconds(0.5f);
    EXPECT_FALSE(game::Interactable::isAnyActive);
}

TEST_F(WindowPropsTest, OrnamentsShakeWithTheMonsterOnTheirFloorAndRatsRunFromThePlayer) {
    Open(game::Level::Mansion, game::Enemy::Krasue);
    engine::GameObject& krasue = *engine::GameObject::Find("Enemy_Krasue");
    engine::GameObject& ornament = *OfKind("ShakingItem").front();
    auto* item = ornament.GetComponent<game::ShakingItem>();
    krasue.transform().SetPosition({15.0f, 6.8f, 10.0f});  // upstairs
    Seconds(3.0f);
    const glm::quat rest = ornament.transform().rotation();
    StandBefore(ornament, ornament.transform().position() + glm::vec3(0, 0.2f, 0), 1.0f);
    // The player now stands on the ornament's floor, so an offset from the player along x puts the
    // monster on that floor too, 8 away.
    krasue.transform().SetPosition(player->transform().position() + glm::vec3(8.0f, 0, 0));
    // Looks after each step for up to 240 steps, since a shaking thing can pass through its rest
    // pose and a single late look could miss the movement. Stopping at the first turned frame lets
    // the shot follow while the shaking is still going on.
    ASSERT_TRUE([&] {
        for (int i = 0; i < 4 * kFramesPerSecond; ++i) {
            Frames(1);
            if (item->isShaking && ornament.transform().rotation() != rest)
                return true;
        }
        return false;
    }()) << "the ornament never shook";
    Shot("mansion-ornament-shaking");
    krasue.transform().SetPosition({15.0f, 6.8f, 10.0f});
    Seconds(6.0f);
    // Exact equality, so the shake has to end by restoring the very same rotation; a small
    // leftover tilt fails.
    EXPECT_EQ(ornament.transform().rotation(), rest) << "settled exactly";
    Shot("mansion-ornament-settled");

    engine::GameObject& nest = *OfKind("EatingRats").front();
    auto* rats = nest.GetComponent<game::EatingRats>();
    const glm::vec3 first = rats->rats.front()->transform().position();
    StandBefore(nest, first, 1.5f);
    Shot("mansion-rats-eating");
    player->transform().SetPosition(nest.transform().position());
    Seconds(2.5f);
    LookAt(rats->rats.front()->transform().position());
    Shot("mansion-rats-running");
    EXPECT_GT(glm::distance(rats->rats.front()->transform().position(), first), 1.0f);
}

TEST_F(WindowPropsTest, ThePortraitsOpenTheSecretRoomInTheRightOrderAndSwingBackInAWrongOne) {
    Open(game::Level::Mansion, game::Enemy::Sandbox);
    auto* minigame = engine::FindObjectOfType<game::PortraitsMinigame>();
    ASSERT_NE(minigame, nullptr);
    std::vector<game::Portrait*> portraits(4);
    // Filed by portraitIndex so that the order list can be looked up directly; the indices must be
    // 0 to 3 with no repeats, or an entry would stay null.
    for (game::Portrait* portrait : engine::FindObjectsOfType<game::Portrait>())
        portraits[static_cast<std::size_t>(portrait->portraitIndex)] = portrait;
    // The sketches in their slots, read left to right.
    engine::GameObject& slot = *minigame->slots[1];
    StandBefore(slot, slot.transform().position(), 1.5f);
    Shot("mansion-sketches-in-their-slots");

    // Uses one portrait as a player would, aiming 0.4 behind its origin, against its forward
    // direction. The extra 0.6 s comes after PressKey's own pause and gives the picture time to
    // turn.
    auto touch = [&](int index) {
        game::Portrait& portrait = *portraits[static_cast<std::size_t>(index)];
        const glm::vec3 picture =
            portrait.transform().position() - portrait.transform().forward() * 0.4f;
        StandBefore(portrait.gameObject(), picture, 1.3f);
        PressKey(SDL_SCANCODE_E);
        Seconds(0.6f);
    };
    std::vector<int> wrong = minigame->portraitsOrder;
    // Swapping the last two makes the third touch already wrong: an order of 2, 0, 3, 1 becomes 2,
    // 0, 1, 3.
    std::swap(wrong[2], wrong[3]);
    for (int i = 0; i < 3; ++i)
        touch(wrong[static_cast<std::size_t>(i)]);
    // Still tipped after a wrong third touch, so the order is judged only once the fourth is made.
    EXPECT_TRUE(portraits[static_cast<std::size_t>(wrong[0])]->isRotated);
    Shot("mansion-portraits-three-tipped");
    touch(wrong[3]);
    for (game::Portrait* portrait : portraits)
        EXPECT_FALSE(portrait->isRotated) << "a wrong order swings them back";
    Shot("mansion-portraits-swung-back");

    engine::GameObject& wardrobe = *minigame->wardrobe;
    const glm::vec3 end = minigame->wardrobeEnd->transform().position();
    StandBefore(wardrobe, wardrobe.transform().position() + glm::vec3(0, 1.2f, 0), 2.5f);
    Shot("mansion-wardrobe-in-the-gap");
    for (int index : minigame->portraitsOrder)
        touch(index);
    EXPECT_TRUE(minigame->IsSolved());
    Shot("mansion-portraits-solved");
    StandBefore(wardrobe, wardrobe.transform().position() + glm::vec3(0, 1.2f, 0), 2.5f);
    Shot("mansion-wardrobe-slid-aside");
    EXPECT_EQ(wardrobe.transform().position(), end);
}

TEST_F(WindowPropsTest, TheSchoolsBellShutsTheDoorsForLessonsAndTheClocksFollowTheCycle) {
    Open(game::Level::School, game::Enemy::Sandbox);
    auto* clock = engine::FindObjectOfType<game::BreakLessonClock>();
    ASSERT_NE(clock, nullptr);
    // The pose is repeated for the picture taken in the break, so the two frames can be compared
    // pixel by pixel.
    StandBefore(clock->gameObject(),
                clock->transform().position() - clock->transform().forward() * 0.44f, 1.6f);
    Shot("school-clock-lesson");
    const std::vector<std::uint8_t> lesson = captured;
    const glm::vec2 dial = OnScreen(clock->transform().position());
    engine::GameObject* hand = clock->gameObject().FindChild("clockHand");
    ASSERT_NE(hand, nullptr);
    const glm::quat handAtLesson = hand->transform().localRotation();
    auto& manager = game::LessonBreakManager::Instance();
    ASSERT_TRUE(manager.isLessonInProgress());
    // A classroom door seen from the corridor, shut for the lesson.
    game::Door* door = nullptr;
    for (game::Door* candidate : engine::FindObjectsOfType<game::Door>()) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: "ClassroomDoor2" fits and "OldClassroomDoor" does not. The last match is used.
        if (candidate->gameObject().name().rfind("ClassroomDoor", 0) == 0)
            door = candidate;
    }
    ASSERT_NE(door, nullptr);
    // The extra 0.2 s carries the round past the change of phase, even though Seconds drops a part
    // frame.
    Seconds(manager.TimeLeftInPhase() + 0.2f);
    ASSERT_FALSE(manager.isLessonInProgress());
    StandBefore(clock->gameObject(),
                clock->transform().position() - clock->transform().forward() * 0.44f, 1.6f);
    Shot("school-clock-break");
    // The turn from the old rotation to the new one is new * inverse(old); glm::angle gives it in
    // radians, hence the conversion.
    EXPECT_GT(
        glm::degrees(glm::angle(hand->transform().localRotation() * glm::inverse(handAtLesson))),
        5.0f)
        << "the hand went round";
    // In the dim classroom the pale hand is only a little lighter than the dial, but the
    // picture around the dial changed where it moved.
    EXPECT_GE(ChangedPixelsAround(lesson, dial, 40), 6) << "the hand's move shows";
    StandBefore(door->gameObject(), door->transform().position() + glm::vec3(0, 1.2f, 0), 2.5f);
    Shot("school-classroom-door-break");
    EXPECT_TRUE(door->isOpen);
    // The time left is asked for again because the poses and shots since the break began have used
    // up some of it.
    Seconds(manager.TimeLeftInPhase() + 2.0f);  // the bell, and the leaf swinging shut
    StandBefore(door->gameObject(), door->transform().position() + glm::vec3(0, 1.2f, 0), 2.5f);
    Shot("school-classroom-door-lesson");
    EXPECT_FALSE(door->isOpen);
}

}  // namespace
