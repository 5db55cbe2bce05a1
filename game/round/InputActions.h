#pragma once

namespace game {

// The input actions the game binds, by the ids of the bindings file. Categories are
// engine::InputCategory.
namespace InputActions {
constexpr int Run = 8;
constexpr int Interact = 9;
constexpr int Menu = 11;
constexpr int Vertical = 16;
constexpr int Horizontal = 17;
constexpr int Mouse_X = 18;
constexpr int Mouse_Y = 19;
constexpr int Map = 31;
constexpr int EnemyVision = 32;
constexpr int Accept = 33;
constexpr int Decline = 34;
constexpr int UIVertical = 36;
constexpr int UIHorizontal = 37;
constexpr int UISubmit = 38;
constexpr int UICancel = 39;
constexpr int DifficultyUp = 41;
constexpr int DifficultyDown = 42;
constexpr int ChapterNext = 43;
constexpr int ChapterPrevious = 44;
constexpr int Play = 45;
constexpr int BuyWithCoins = 46;
constexpr int ModalYes = 47;
constexpr int ModalNo = 48;
constexpr int Journal = 50;
constexpr int ThrowMeat = 51;
}  // namespace InputActions

}  // namespace game
