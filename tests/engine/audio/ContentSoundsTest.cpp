/*
 * Checks the game's real sound files rather than generated ones. One test walks a table of the
 * names the game asks for and makes sure that each leads to a clip that decodes; the other walks
 * whatever the folder holds and keeps clips short, mono and small in total. Both load the folder
 * into their own library, so neither depends on the other.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/SoundLibrary.h"

namespace {

struct NamedSound {
    const char* group;
    const char* variation;  // empty: any variation will do
};

// Every group and variation the game plays by name.
const NamedSound kNamedSounds[] = {
    {"Menu", "Menu"},
    {"fx", "takeIt"},
    {"fx", "eye"},
    {"fx", "gulp"},
    {"fx", "doorSlam"},
    {"fx", "lightning"},
    {"fx", "candleBreath"},
    {"fx", "telephonering"},
    {"fx", "rickroll"},
    {"fx", "phonePutDown"},
    {"fx", "musicBox"},
    {"fx", "frenchSong"},
    {"fx", "paper"},
    {"fx", "printer"},
    {"fx", "static"},
    {"fx", "eatingRats"},
    {"fx", "totem_fail"},
    {"fx", "totem_loop"},
    {"fx", "teleportLoop"},
    {"fx", "teleportJump"},
    {"fx", "saw"},
    {"fx", "cupboardOpen"},
    {"fx", "bulb"},
    {"fx", "bulb_break"},
    {"mmm", ""},
    {"Witch", ""},
    {"CustomKrasue", ""},
    {"Charlie", ""},
    {"Dog", ""},
    {"breathe", ""},
    {"Enemy", "shout"},
    {"Enemy", "witchShout"},
    {"Enemy", "charlieShout"},
    {"DogFx", "attack"},
    {"DogFx", "eat"},
    {"DogFx", "meatCollect"},
    {"DogFx", "meatThrow"},
    {"Halloween", "pumpkinRun"},
    {"Halloween", "pumpkinSit"},
    {"JackO", ""},
    {"door", ""},
    {"cupboard", ""},
    {"freezer", ""},
    {"drawer", ""},
    {"Piano", ""},
    {"school", "abc"},
    {"shakingClose", ""},
    {"shakingFar", ""},
    {"Bell", "short"},
    {"break", ""},
    {"Intro", "typing"},
    {"Intro", "mmm"},
    {"Intro", "mmmCharlie"},
    {"Chat", "typing"},
    {"Chat", "mmm"},
    {"Chat", "mmmCharlie"},
};

const std::filesystem::path kSounds = std::filesystem::path(NOKTHAR_CONTENT_DIR) / "sounds";

}  // namespace

TEST(ContentSounds, EveryNamedGroupAndVariationHasAClipThatDecodes) {
    engine::SoundLibrary library;
    // An empty list means that the folder's settings were accepted too, not just its clips.
    EXPECT_TRUE(library.LoadDirectory(kSounds).empty());
    for (const auto& named : kNamedSounds) {
        SCOPED_TRACE(std::string(named.group) + "/" + named.variation);
        auto* group = library.Find(named.group);
        // A fatal check ends the whole test, so the first missing name hides those after it; the
        // trace above tells which one it was.
        ASSERT_NE(group, nullptr);
        ASSERT_FALSE(group->variations.empty());
        // For an entry without a variation, just the group's first one is decoded here.
        auto* variation =
            named.variation[0] ? group->FindVariation(named.variation) : &group->variations.front();
        ASSERT_NE(variation, nullptr);
        std::string error;
        auto clip = library.ClipOf(*variation, &error);
        ASSERT_NE(clip, nullptr) << error;
        EXPECT_GT(clip->lengthSeconds(), 0.02f);
    }
}

TEST(ContentSounds, ClipsStayShortAndSmall) {
    engine::SoundLibrary library;
    library.LoadDirectory(kSounds);
    std::uintmax_t bytes = 0;
    for (const auto& name : library.GroupNames()) {
        for (auto& variation : library.Find(name)->variations) {
            SCOPED_TRACE(variation.path.string());
            // Counts the size on disk, before decoding, against the limit below of 4 * 1024 * 1024
            // = 4194304 bytes.
            bytes += std::filesystem::file_size(variation.path);
            auto clip = library.ClipOf(variation);
            ASSERT_NE(clip, nullptr);
            EXPECT_LE(clip->lengthSeconds(), 20.0f);
            // OpenAL does not place multi-channel buffers in space, so a stereo clip would lose
            // its position.
            EXPECT_EQ(clip->channels, 1) << "3-D sounds must be mono";
        }
    }
    EXPECT_LT(bytes, 4u * 1024u * 1024u);
}
