/*
 * Checks the table that ties layer names to slot numbers, and the bit masks built from those
 * names. The table is shared by the whole process, so the fixture restores the built-in layers
 * around each test. Names registered without a number take free slots upwards from the first user
 * layer, and masks then look the names up to choose their bits.
 */
#include <gtest/gtest.h>

#include "engine/physics/LayerMask.h"
#include "engine/physics/Layers.h"

namespace {

using engine::LayerMask;
using engine::Layers;

class LayersTest : public ::testing::Test {
protected:
    // Reset both before and after, so neither names left by earlier tests nor those added here
    // shift the slots that others expect.
    void SetUp() override { Layers::ResetToDefaults(); }
    void TearDown() override { Layers::ResetToDefaults(); }
};

TEST_F(LayersTest, BuiltInNamesAndGameLayers) {
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::NameToLayer("TransparentFX"), 1);
    EXPECT_EQ(Layers::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(Layers::NameToLayer("Water"), 4);
    EXPECT_EQ(Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(Layers::NameToLayer("LocalPlayer"), -1);

    int localPlayer = Layers::Register("LocalPlayer");
    int enemy = Layers::Register("Enemy");
    EXPECT_EQ(localPlayer, Layers::kFirstUserLayer);
    EXPECT_EQ(enemy, Layers::kFirstUserLayer + 1);
    EXPECT_EQ(Layers::Register("LocalPlayer"), localPlayer);  // again: same slot
    EXPECT_EQ(Layers::NameToLayer("Enemy"), enemy);
    EXPECT_EQ(Layers::LayerToName(enemy), "Enemy");
    // Slot 40 is outside the table, which gives an empty name instead of an error.
    EXPECT_EQ(Layers::LayerToName(40), "");

    EXPECT_TRUE(Layers::Register(20, "Walls"));
    EXPECT_EQ(Layers::NameToLayer("Walls"), 20);
    EXPECT_TRUE(Layers::Register(20, "Walls"));
    EXPECT_FALSE(Layers::Register(20, "Furniture"));  // taken
    EXPECT_FALSE(Layers::Register(21, "Walls"));      // lives at 20
    EXPECT_FALSE(Layers::Register(0, "Floor"));       // built in
    // Valid slots end at 31, one bit each in a 32-bit mask.
    EXPECT_FALSE(Layers::Register(32, "Beyond"));
    EXPECT_EQ(Layers::Register(""), -1);
}

TEST_F(LayersTest, RegisteringPastTheLastSlotFails) {
    // Every free slot is filled in order, so the next registration has nowhere to go.
    for (int layer = Layers::kFirstUserLayer; layer < Layers::kCount; ++layer)
        ASSERT_EQ(Layers::Register("Layer" + std::to_string(layer)), layer);
    EXPECT_EQ(Layers::Register("OneTooMany"), -1);
    EXPECT_EQ(Layers::NameToLayer("OneTooMany"), -1);
}

TEST_F(LayersTest, MasksByNameAndInverse) {
    int walls = Layers::Register("Walls");
    LayerMask mask = LayerMask::GetMask({"Default", "Walls"});
    EXPECT_EQ(mask.value, (1u << 0) | (1u << walls));
    EXPECT_TRUE(mask.Contains(walls));
    EXPECT_FALSE(mask.Contains(Layers::Water));
    // -1 is what NameToLayer returns for an unknown name, so it has to be accepted here and match
    // nothing.
    EXPECT_FALSE(mask.Contains(-1));
    LayerMask others = ~mask;
    EXPECT_FALSE(others.Contains(walls));
    EXPECT_TRUE(others.Contains(Layers::Water));
    EXPECT_TRUE(others.Contains(31));
    // An unknown name adds no bit, leaving just the one for "Default".
    EXPECT_EQ(LayerMask::GetMask({"Default", "Misspelt"}), LayerMask::FromLayer(0));
    EXPECT_EQ((mask & others), LayerMask::Nothing());
    EXPECT_EQ((mask | others), LayerMask::Everything());
}

}  // namespace
