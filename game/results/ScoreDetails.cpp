/*
 * Builds the text that describes the round and puts it on a label when the scene starts. Three
 * lookups turn the level, mode and difficulty held in GameState into localization terms, with null
 * standing for a value that has no term. Describe translates the terms and joins them, and Start
 * writes the result to the label once, so later changes in GameState do not reach it.
 */
#include "game/results/ScoreDetails.h"

#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "game/core/GameState.h"

namespace game {

namespace {

const char* LevelTerm(Level level) {
    switch (level) {
        case Level::School:
            return "SchoolLevelName";
        case Level::Hospital:
            return "Hospital";
        case Level::Mansion:
            return "Mansion";
        case Level::Metro:
            // Metro has no term, so its location line ends after the colon.
            return nullptr;
    }
    return nullptr;
}

const char* ModeTerm(Mode mode) {
    switch (mode) {
        case Mode::STANDARD:
            return "Standard";
        case Mode::ENDLESS:
            return "Endless";
        case Mode::HALLOWEEN:
            return "trickOrTreat";
        case Mode::PIXEL:
            return "PixelMode";
    }
    return nullptr;
}

const char* DifficultyTerm(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Casual:
            return "DifficultyCasual";
        case Difficulty::Easy:
            return "DifficultyEasy";
        case Difficulty::Normal:
            return "DifficultyNormal";
        case Difficulty::Hard:
            return "DifficultyHard";
        case Difficulty::Nightmare:
            return "DifficultyNightmare";
    }
    return nullptr;
}

// Keeps a null term away from Tr; the caption then stands with nothing after it.
std::string TrOrNothing(const char* term) {
    return term ? engine::Tr(term) : std::string();
}

}  // namespace

std::string ScoreDetails::Describe() {
    // Each later line brings its own leading newline, so the text never ends in an empty line.
    std::string text = engine::Tr("Location") + ": " + TrOrNothing(LevelTerm(GameState::level));
    text += "\n" + engine::Tr("Mode") + ": " + TrOrNothing(ModeTerm(GameState::mode));
    if (GameState::mode == Mode::STANDARD || GameState::mode == Mode::PIXEL) {
        text += "\n" + engine::Tr("DifficultyLevel") + ": " +
                TrOrNothing(DifficultyTerm(GameState::difficulty));
    }
    // Other monsters add no line: a standard round on Hard against the Witch gives three lines,
    // against Double four.
    if (GameState::enemy == Enemy::Double)
        text += "\n" + engine::Tr("DoubleEnemyModeName");
    else if (GameState::enemy == Enemy::Sandbox)
        text += "\n" + engine::Tr("SandboxMode");
    return text;
}

void ScoreDetails::Start() {
    if (!label)
        label = gameObject().GetComponent<engine::Text>();
    if (engine::Text* text = label.Get())
        text->text = Describe();
}

}  // namespace game
