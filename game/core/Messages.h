#pragma once

namespace game {

// Ids of the messages on the bus. The values are fixed; the gaps (32-34, 38, 49-52, 55, 58, 63,
// 64, 67, 69, 72, 74) are reserved and never posted. The argument each id carries is noted.
enum class Messages : int {
    NONE_ = 0,  ///< reserved
    EYE_FOUND = 1,
    UPDATE_EYES_COUNTER = 2,
    FEEDBACK_LABEL = 3,  ///< string: localized text to show
    BASEMENT_KEY_FOUND = 4,
    CHASE = 5,         ///< bool: chase started (true) or ended (false)
    PAUSE = 6,         ///< bool: paused
    GHOST_VISION = 7,  ///< bool: enemy view on
    COUNTDOWN = 8,     ///< int: seconds of the potion effect
    COUNTDOWN_FINISHED = 9,
    BAGS_VISION_EFFECT = 10,     ///< bool: effect on
    LIMITED_VISION_EFFECT = 11,  ///< bool
    DRUNK_EFFECT = 12,           ///< bool
    SPRINT_EFFECT = 13,          ///< bool: true when a sprint potion starts
    CLOAK_EFFECT = 14,           ///< bool
    POTION_CONSUMED = 15,        ///< int: potion id
    EXTRA_EYES_EFFECT = 16,
    DEATH = 17,
    SAFE_CODE_FOUND = 18,
    MONEY_BAG_FOUND = 19,
    SAW_FOUND = 20,
    PUMPKIN_PICKED_UP = 21,
    OBJECTIVE = 22,  ///< string: objective text
    COINS = 23,      ///< int: new coin balance
    ALL_EYES_COLLECTED = 24,
    MONSTER_ACTIVATED = 25,
    WIN = 26,
    ENEMY_ON_THE_SAME_FLOOR = 27,  ///< bool: the monster is on the player's floor
    MEAT_CONSUMED = 28,
    MEAT_COLLECTED = 29,
    MEAT_LEFT = 30,
    DOOR_DETECTED = 31,     ///< string: name of the monster object at the door
    PRODUCT_UNLOCKED = 35,  ///< string: product id of the unlocked content
    MAP_FRAGMENT_DISCOVERED = 36,
    SOCIAL_CONNECTION_STATUS = 37,  ///< bool: signed in
    DYNAMIC_JOYSTICK_OPTION_CHANGED = 39,
    INPUT_ON = 40,
    INPUT_OFF = 41,
    JOURNAL_ENTRY_UNLOCKED = 42,  ///< string: the entry id's name
    TYPEWRITER_FINISHED = 43,
    LESSON_STARTED = 44,
    BREAK_STARTED = 45,
    MONSTERS_VOICE = 46,   ///< string: the monster's line
    PORTRAIT_CHOSEN = 47,  ///< int: portrait index
    RESET_PORTRAITS = 48,
    PORTRAITS_MINIGAME_SOLVED = 53,
    REVIVE = 54,
    ACHIEVEMENT_SO_CLOSE = 56,
    MOVEMENT_TUTORIAL_COMPLETED = 57,
    START_COLLECTIBLE_ANIMATION = 59,  ///< Interactable*: the collected item
    CUPBORAD_OPENED = 60,
    BELL_UNLOCKED = 61,
    SPEAKER_UNLOCKED = 62,
    CLOSE_WINDOW = 65,
    THROW_MEAT = 66,
    DIFFICULTY_CHANGED = 68,
    PAUSE_GAME = 70,
    JOURNAL_OPENED = 71,
    QUIT_APP = 73,
    FREE_COINS_IS_AD_READY = 75,  ///< bool: a free-coins video can be shown
    FREE_COINS_START_TIMER = 76,
    WITCH_TRAP_ACTIVATED = 77,  ///< int: totem type (potion id); float: duration multiplier
    UNPAUSE_GAME = 78,
};

}  // namespace game
