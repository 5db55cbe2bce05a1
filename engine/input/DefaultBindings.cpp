/*
 * Supplies the built-in input bindings as a single JSON text, which is handed out unparsed. The
 * text starts with a few general settings, then defines the actions, each with an id, a name, a
 * type and its input sources. The maps after them group those actions by name, so one action can
 * belong to several maps while its sources are written once. Of the maps, only Default starts
 * enabled, and it lists every action; the others carry subsets and start disabled.
 */
#include "engine/input/InputBindingsFile.h"

namespace engine {

// The same bindings as content/input/bindings.json (a test keeps the two equal): what the game
// falls back to when that file is missing or refused.
std::string_view InputBindingsFile::DefaultsText() {
    // Maps refer to actions by name, not by id, so renaming an action means changing each map that
    // lists it as well. Ids are unique but have gaps, so an id is not a position in the list.
    // Buttons name their sources under "positive"; an axis can pair "positive" with "negative"
    // keys and add analog sources under "axis", as Vertical does with W, S and the left stick.
    // Sources may be shared: pad:A serves Interact, Accept, UISubmit and ModalYes. The json
    // delimiter of the raw string lets quotes and brackets stand unescaped.
    static constexpr std::string_view kDefaults = R"json({
  "crosshairTap": "Interact",
  "mouseAxisScale": 0.1,
  "stickDeadZone": 0.2,
  "actions": [
    {"id": 8,  "name": "Run",             "type": "button", "positive": ["key:LeftShift", "key:RightShift", "pad:LeftStick"]},
    {"id": 9,  "name": "Interact",        "type": "button", "positive": ["key:E", "pad:A", "pad:X"]},
    {"id": 11, "name": "Menu",            "type": "button", "positive": ["key:Escape", "pad:Start"]},
    {"id": 16, "name": "Vertical",        "type": "axis",   "positive": ["key:W", "key:Up"], "negative": ["key:S", "key:Down"], "axis": ["pad:LeftY"]},
    {"id": 17, "name": "Horizontal",      "type": "axis",   "positive": ["key:D", "key:Right"], "negative": ["key:A", "key:Left"], "axis": ["pad:LeftX"]},
    {"id": 18, "name": "Mouse_X",         "type": "axis",   "axis": ["mouse:X", "pad:RightX"]},
    {"id": 19, "name": "Mouse_Y",         "type": "axis",   "axis": ["mouse:Y", "pad:RightY"]},
    {"id": 31, "name": "Map",             "type": "button", "positive": ["key:M", "pad:Back"]},
    {"id": 32, "name": "EnemyVision",     "type": "button", "positive": ["key:Q", "pad:Y"]},
    {"id": 33, "name": "Accept",          "type": "button", "positive": ["key:Return", "key:KeypadEnter", "pad:A"]},
    {"id": 34, "name": "Decline",         "type": "button", "positive": ["key:Backspace", "pad:B"]},
    {"id": 36, "name": "UIVertical",      "type": "axis",   "positive": ["key:Up", "key:W", "pad:DPadUp"], "negative": ["key:Down", "key:S", "pad:DPadDown"], "axis": ["pad:LeftY"]},
    {"id": 37, "name": "UIHorizontal",    "type": "axis",   "positive": ["key:Right", "key:D", "pad:DPadRight"], "negative": ["key:Left", "key:A", "pad:DPadLeft"], "axis": ["pad:LeftX"]},
    {"id": 38, "name": "UISubmit",        "type": "button", "positive": ["key:Return", "key:Space", "pad:A"]},
    {"id": 39, "name": "UICancel",        "type": "button", "positive": ["key:Escape", "pad:B"]},
    {"id": 41, "name": "DifficultyUp",    "type": "button", "positive": ["key:PageUp", "pad:RightShoulder"]},
    {"id": 42, "name": "DifficultyDown",  "type": "button", "positive": ["key:PageDown", "pad:LeftShoulder"]},
    {"id": 43, "name": "ChapterNext",     "type": "button", "positive": ["key:RightBracket", "pad:TriggerRight"]},
    {"id": 44, "name": "ChapterPrevious", "type": "button", "positive": ["key:LeftBracket", "pad:TriggerLeft"]},
    {"id": 45, "name": "Play",            "type": "button", "positive": ["key:P", "pad:X"]},
    {"id": 46, "name": "BuyWithCoins",    "type": "button", "positive": ["key:B", "pad:Y"]},
    {"id": 47, "name": "ModalYes",        "type": "button", "positive": ["key:Y", "key:Return", "pad:A"]},
    {"id": 48, "name": "ModalNo",         "type": "button", "positive": ["key:N", "key:Backspace", "pad:B"]},
    {"id": 50, "name": "Journal",         "type": "button", "positive": ["key:J", "pad:DPadDown"]},
    {"id": 51, "name": "ThrowMeat",       "type": "button", "positive": ["key:G", "pad:RightShoulder"]}
  ],
  "maps": [
    {"name": "Default", "category": 0, "enabled": true,
     "actions": ["Run", "Interact", "Menu", "Vertical", "Horizontal", "Mouse_X", "Mouse_Y", "Map", "EnemyVision",
                 "Accept", "Decline", "UIVertical", "UIHorizontal", "UISubmit", "UICancel", "DifficultyUp",
                 "DifficultyDown", "ChapterNext", "ChapterPrevious", "Play", "BuyWithCoins", "ModalYes", "ModalNo",
                 "Journal", "ThrowMeat"]},
    {"name": "MainMenu", "category": 3, "enabled": false,
     "actions": ["Menu", "Accept", "Decline", "UIVertical", "UIHorizontal", "UISubmit", "UICancel", "DifficultyUp",
                 "DifficultyDown", "ChapterNext", "ChapterPrevious", "Play", "BuyWithCoins", "Journal"]},
    {"name": "Gameplay", "category": 4, "enabled": false,
     "actions": ["Run", "Interact", "Menu", "Vertical", "Horizontal", "Mouse_X", "Mouse_Y", "Map", "EnemyVision",
                 "Accept", "Decline", "Journal", "ThrowMeat"]},
    {"name": "Modal", "category": 5, "enabled": false,
     "actions": ["Accept", "Decline", "ModalYes", "ModalNo", "UIVertical", "UIHorizontal", "UISubmit", "UICancel"]},
    {"name": "PauseMenu", "category": 6, "enabled": false,
     "actions": ["Menu", "Accept", "Decline", "UIVertical", "UIHorizontal", "UISubmit", "UICancel", "Journal"]}
  ]
}
)json";
    // The view refers to a string literal, which lives as long as the program, so callers can keep
    // it without copying the text.
    return kDefaults;
}

}  // namespace engine
