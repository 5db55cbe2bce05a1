/*
 * Defines the journal entries once as a macro list and expands it twice, into an enum and into an
 * array of names, so that the entry with value n is spelled by element n of the array. ToString
 * and JournalEntryIdFromName convert between the two through that shared index.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace game {

// Every entry of the journal, in its fixed order. The values are stored by name (the preference
// "journal_<NAME>") and never renumbered.
// clang-format off
#define NOKTHAR_JOURNAL_ENTRIES(X) \
    X(BASEMENT_KEY) \
    X(PILLS) \
    X(PILLS2) \
    X(DOCUMENTS) \
    X(GLOBE) \
    X(SUITCASE) \
    X(PODIUM) \
    X(POTION) \
    X(BOOK) \
    X(MANSION_PICTURE) \
    X(SAFE_CODE) \
    X(PERSONAL_NOTE_1) \
    X(PERSONAL_NOTE_2) \
    X(PERSONAL_NOTE_3) \
    X(PERSONAL_NOTE_4) \
    X(PERSONAL_NOTE_5) \
    X(PERSONAL_NOTE_6) \
    X(PERSONAL_NOTE_7) \
    X(PERSONAL_NOTE_8) \
    X(PERSONAL_NOTE_9) \
    X(PERSONAL_NOTE_10) \
    X(KRASUE_1) \
    X(KRASUE_2) \
    X(KRASUE_3) \
    X(KRASUE_4) \
    X(KRASUE_5) \
    X(KRASUE_6) \
    X(SPIRITS) \
    X(PARCEL) \
    X(SKETCH) \
    X(PORTRAIT_FATHER) \
    X(PORTRAIT_YOUNGER) \
    X(PORTRAIT_OLDER) \
    X(PORTRAIT_MOTHER) \
    X(SECRET_ROOM) \
    X(CHARLIE_1) \
    X(CHARLIE_2) \
    X(CHARLIE_3) \
    X(CHARLIE_4) \
    X(CHARLIE_5) \
    X(CHARLIE_6) \
    X(HOSPITAL_BODIES) \
    X(HOSPITAL_RTG) \
    X(HOSPITAL_RECORD_PLAYER) \
    X(HOSPITAL_BATHROOM) \
    X(HOSPITAL_SURGERY_TOOLS) \
    X(HOSPITAL_FRIDGE) \
    X(HOSPITAL_RAT) \
    X(HOSPITAL_SHOWERS) \
    X(HOSPITAL_BAG_1) \
    X(HOSPITAL_BAG_2) \
    X(HOSPITAL_BAG_3) \
    X(HOSPITAL_BAG_4) \
    X(HOSPITAL_BAG_5) \
    X(HOSPITAL_BAG_6) \
    X(HOSPITAL_BAG_7) \
    X(HOSPITAL_BAG_8) \
    X(HOSPITAL_BAG_9) \
    X(HOSPITAL_BAG_10) \
    X(POTION_BLIND) \
    X(POTION_DRUNK) \
    X(POTION_INVISIBLE) \
    X(POTION_TRANSPARENCY) \
    X(POTION_SPEED) \
    X(POTION_MORE_EYES) \
    X(SCHOOL_BAG_1) \
    X(SCHOOL_BAG_2) \
    X(SCHOOL_BAG_3) \
    X(SCHOOL_BAG_4) \
    X(SCHOOL_BAG_5) \
    X(SCHOOL_BAG_6) \
    X(SCHOOL_BAG_7) \
    X(SCHOOL_BAG_8) \
    X(SCHOOL_BAG_9) \
    X(SCHOOL_BAG_10) \
    X(GOOD_BOY_1) \
    X(GOOD_BOY_2) \
    X(GOOD_BOY_3) \
    X(GOOD_BOY_4) \
    X(GOOD_BOY_5) \
    X(GOOD_BOY_6) \
    X(DIPLOMAS) \
    X(LIBRARY_BOOKS) \
    X(YELLOW_PAPER) \
    X(BROADCAST) \
    X(NOTEBOOK) \
    X(PUMPKIN) \
    X(SPEAKER) \
    X(BELL) \
    X(PLAN) \
    X(INTRO_MANSION) \
    X(OUTRO_MANSION) \
    X(INTRO_HOSPITAL) \
    X(OUTRO_HOSPITAL) \
    X(INTRO_SCHOOL) \
    X(OUTRO_SCHOOL)
// clang-format on

enum class JournalEntryId : int {
// The enumerators get no explicit value, so each number is the entry's position in the list, from
// 0: BASEMENT_KEY is 0, SAFE_CODE 10 and OUTRO_SCHOOL 95. Inserting an entry in the middle
// renumbers everything after it.
#define NOKTHAR_JOURNAL_VALUE(name) name,
    NOKTHAR_JOURNAL_ENTRIES(NOKTHAR_JOURNAL_VALUE)
#undef NOKTHAR_JOURNAL_VALUE
};

// #name turns the identifier itself into the text, so renaming an entry changes the name that
// lookups expect. The size is written out: a 97th entry does not compile, and a shorter list would
// leave empty names at the end if the static_assert below did not stop it.
inline constexpr std::array<std::string_view, 96> kJournalEntryNames = {
#define NOKTHAR_JOURNAL_NAME(name) #name,
    NOKTHAR_JOURNAL_ENTRIES(NOKTHAR_JOURNAL_NAME)
#undef NOKTHAR_JOURNAL_NAME
};

inline constexpr int kJournalEntryCount = static_cast<int>(kJournalEntryNames.size());

constexpr std::string_view ToString(JournalEntryId id) {
    const int index = static_cast<int>(id);
    // An enum with a fixed underlying type can hold any int through a cast, so the index is
    // checked before it reaches the array. The value 96 gives "unknown entry".
    return index >= 0 && index < kJournalEntryCount ? kJournalEntryNames[index] : "unknown entry";
}

// The entry of a name as the level files and the preferences write it ("SAFE_CODE").
constexpr std::optional<JournalEntryId> JournalEntryIdFromName(std::string_view name) {
    // The match is exact and case-sensitive: "SAFE_CODE" returns the entry at index 10,
    // "safe_code" returns nullopt.
    for (int index = 0; index < kJournalEntryCount; ++index) {
        if (kJournalEntryNames[index] == name)
            return static_cast<JournalEntryId>(index);
    }
    return std::nullopt;
}

// Adding or removing an entry ahead of OUTRO_SCHOOL moves its value and stops the build here; the
// written-out array size has to change along with the list.
static_assert(static_cast<int>(JournalEntryId::OUTRO_SCHOOL) == 95, "96 entries, 0 to 95");

}  // namespace game
