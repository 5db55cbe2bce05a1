/*
 * Checks the light switch from name sorting up to the whole level. The comparator puts lightmap
 * names in natural order, a LightmapBlackoutHandler uses that order to fill the lit and dark sets
 * in RenderSettings, and BlackoutManager passes On and Off to the handlers it finds in the level.
 * The level tests fill in the handlers while building, let loading switch the lights on, then flip
 * the switch and read the global settings, a material and the call logs.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "HouseScene.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture2D.h"
#include "game/house/AlphanumLightmapComparatorFast.h"
#include "game/house/BlackoutManager.h"
#include "game/house/LightmapBlackoutHandler.h"
#include "game/house/Negatoscope.h"

namespace {

using engine::LightSetId;
using engine::RenderSettings;
using game::AlphanumLightmapComparatorFast;
using game::BlackoutManager;
using house_test::HouseScene;
using house_test::SwitchLog;

// Reduces a result to -1, 0 or 1, because callers of a comparison may rely on its sign but not on
// its size.
int Sign(int value) {
    return (value > 0) - (value < 0);
}

TEST(AlphanumLightmapComparatorFast, OrdersNamesNaturally) {
    struct Case {
        const char* first;
        const char* second;
        int sign;
    };
    // Runs of digits compare by value, so 2 comes before 10 although '1' sorts before '2'. The
    // last long pair has 20 and 21 digits, more than 64 bits can hold, so the values cannot be
    // parsed into an integer.
    const Case cases[] = {
        {"Lightmap-2_comp_light", "Lightmap-10_comp_light", -1},
        {"Lightmap-10_comp_light", "Lightmap-2_comp_light", 1},
        {"Lightmap-3", "Lightmap-3", 0},
        {"Lightmap-9", "Lightmap-10", -1},
        {"Lightmap-07", "Lightmap-7", 1},  // equal values: the longer name is later
        {"Lightmap", "Lightmap-0", -1},    // ran out first
        {"a1", "ab", -1},                  // digit chunk against text: compared as text
        {"B2", "a1", -1},                  // text chunks by character code
        {"map-99999999999999999999", "map-100000000000000000000", -1},  // beyond any int
        {"", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " vs " + c.second);
        EXPECT_EQ(Sign(AlphanumLightmapComparatorFast::Compare(c.first, c.second)), c.sign);
    }
    // The pointer form treats a null on either side as equal instead of reading it.
    const std::string_view name = "Lightmap-1";
    EXPECT_EQ(AlphanumLightmapComparatorFast::Compare(nullptr, &name), 0);
    EXPECT_EQ(AlphanumLightmapComparatorFast::Compare(&name, nullptr), 0);
}

class LightSwitchTest : public HouseScene {
protected:
    // Makes a new texture on each call. The tests compare shared pointers, so identity decides and
    // the shade only tells the textures apart for a reader.
    static std::shared_ptr<engine::Texture2D> Map(float shade) {
        return std::make_shared<engine::Texture2D>(4, 4, glm::vec4(shade));
    }
};

TEST_F(LightSwitchTest, LightMapHandlerPreparesBothSetsInNaturalOrderAndSwapsThem) {
    auto lit2 = Map(0.2f), lit10 = Map(0.3f), lit1 = Map(0.1f);
    auto dark2 = Map(0.02f), dark1 = Map(0.01f);
    game::LightmapBlackoutHandler* handler = nullptr;
    Load([&] {
        handler =
            &engine::GameObject::Create("Lightmaps").AddComponent<game::LightmapBlackoutHandler>();
        // Listed out of order on purpose. A plain text sort would give 10, 1, 2, since '0' comes
        // before '_'; the natural order expected below is 1, 2, 10. The dark list is one shorter,
        // and each set keeps its own length.
        handler->LightmapsOn = {{"Lightmap-10_comp_light", lit10},
                                {"Lightmap-2_comp_light", lit2},
                                {"Lightmap-1_comp_light", lit1}};
        handler->LightmapsOff = {{"Lightmap-2_comp_light", dark2},
                                 {"Lightmap-1_comp_light", dark1}};
        handler->lightProbesOn = glm::vec3(0.25f);
        handler->lightProbesOff = glm::vec3(0.01f, 0.01f, 0.05f);
        engine::GameObject::Create("Switch").AddComponent<BlackoutManager>();
    });
    using Maps = std::vector<std::shared_ptr<engine::Texture2D>>;
    EXPECT_EQ(RenderSettings::lightSet(LightSetId::On).lightmaps, (Maps{lit1, lit2, lit10}));
    EXPECT_EQ(RenderSettings::lightSet(LightSetId::Off).lightmaps, (Maps{dark1, dark2}));
    EXPECT_EQ(handler->lightmapsOnData.back().name, "Lightmap-10_comp_light");
    EXPECT_EQ(RenderSettings::activeLightSet(), LightSetId::On) << "the level starts lit";
    EXPECT_EQ(RenderSettings::ambientLight(), glm::vec3(0.25f));

    BlackoutManager::Instance().Off();
    EXPECT_EQ(RenderSettings::activeLightSet(), LightSetId::Off);
    // The front entry being dark1 shows that the sorted dark set is the one in use, and the
    // ambient light has to change along with it.
    EXPECT_EQ(RenderSettings::active().lightmaps.front(), dark1);
    EXPECT_EQ(RenderSettings::ambientLight(), glm::vec3(0.01f, 0.01f, 0.05f));
    BlackoutManager::Instance().On();
    EXPECT_EQ(RenderSettings::activeLightSet(), LightSetId::On);
}

TEST_F(LightSwitchTest, SwitchReachesEveryHandlerInTheOrderFound) {
    SwitchLog* first = nullptr;
    SwitchLog* second = nullptr;
    game::Negatoscope* viewer = nullptr;
    auto screen = std::make_shared<engine::Material>("Unlit/Texture");
    auto glow = Map(1.0f), dim = Map(0.1f);
    Load([&] {
        first = &engine::GameObject::Create("Hall").AddComponent<SwitchLog>();
        second = &engine::GameObject::Create("Kitchen").AddComponent<SwitchLog>();
        viewer = &engine::GameObject::Create("XRay").AddComponent<game::Negatoscope>();
        viewer->negatoscope = screen;
        viewer->lightTexture = glow;
        viewer->darkTexture = dim;
        engine::GameObject::Create("Switch").AddComponent<BlackoutManager>();
    });
    // The manager was given no list: it found the two logs and the viewer by itself. Each log
    // holds a single "on" from loading, while the viewer works the other way round and shows its
    // dark texture.
    EXPECT_EQ(BlackoutManager::Instance().blackoutHandlers.size(), 3u);
    EXPECT_EQ(first->calls, std::vector<std::string>{"on"});
    EXPECT_EQ(screen->mainTexture(), dim) << "dark while the lights are on";

    BlackoutManager::Instance().Off();
    EXPECT_EQ(screen->mainTexture(), glow);
    BlackoutManager::Instance().On();
    EXPECT_EQ(first->calls, (std::vector<std::string>{"on", "off", "on"}));
    EXPECT_EQ(second->calls, first->calls);
    EXPECT_EQ(screen->mainTexture(), dim);

    // A handler gone from the level is skipped, not called.
    engine::GameObject::Destroy(&second->gameObject());
    // Gives the destruction a frame to take effect before the switch is used. From here on second
    // must not be read; first going from "on" to "off" shows that the remaining handlers are still
    // reached.
    runtime.StepFrames(1);
    BlackoutManager::Instance().Off();
    EXPECT_EQ(first->calls.back(), "off");
}

}  // namespace
