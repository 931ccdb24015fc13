#include <gtest/gtest.h>

#include <numeric>

#include "config/MouseConfig.h"

namespace {

ConfigBlock CountingBlock() {
    ConfigBlock block{};
    std::iota(block.begin(), block.end(), std::uint8_t{1});  // every byte distinct mod 256
    return block;
}

TEST(ConfigBlock, RoundTripKeepsCarriedBytesAndZeroesTheRest) {
    const ConfigBlock in = CountingBlock();
    MouseConfig config{};
    ASSERT_TRUE(ParseConfigBlock(in, config));
    ConfigBlock out{};
    ASSERT_TRUE(SerializeConfigBlock(config, out));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const bool carried = i == 0 || (i >= 5 && i <= 111);
        EXPECT_EQ(out[i], carried ? in[i] : 0) << "byte " << i;
    }
}

TEST(ConfigBlock, FieldsSitAtTheirOffsets) {
    MouseConfig config{};
    config.pollingRate = 0x55;
    config.cpiStageCount = 7;  // out of range, carried as it is
    config.cpiStages[0] = {1, 3200, 0x1234};
    config.cpiStages[3] = {0, 0xABCD, 50};
    config.buttons[0] = {0x11, 0x22, 0x3344, 0x5566, 0x77};
    config.buttons[7] = {9, 8, 0x0706, 0x0504, 0xF1};
    config.glassMode = 1;
    config.blockBytes15to34[0] = 0xE1;
    config.blockBytes15to34[19] = 0xE2;
    ConfigBlock b{};
    SerializeConfigBlock(config, b);

    EXPECT_EQ(b[5], 0x55);
    EXPECT_EQ(b[14], 7);
    EXPECT_EQ(b[15], 0xE1);
    EXPECT_EQ(b[34], 0xE2);
    // Stage 1: flag at 35, X 3200 = 0x0C80 low byte first, Y at 38.
    EXPECT_EQ(b[35], 1);
    EXPECT_EQ(b[36], 0x80);
    EXPECT_EQ(b[37], 0x0C);
    EXPECT_EQ(b[38], 0x34);
    EXPECT_EQ(b[39], 0x12);
    EXPECT_EQ(b[51], 0xCD);
    EXPECT_EQ(b[52], 0xAB);
    // Button entry 0 at 55..61, entry 7 at 104..110, glass mode right after.
    const std::uint8_t entry0[] = {0x11, 0x22, 0x44, 0x33, 0x66, 0x55, 0x77};
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(b[55 + i], entry0[i]);
    const std::uint8_t entry7[] = {9, 8, 0x06, 0x07, 0x04, 0x05, 0xF1};
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(b[104 + i], entry7[i]);
    EXPECT_EQ(b[111], 1);

    MouseConfig back{};
    ParseConfigBlock(b, back);
    EXPECT_EQ(back, config);
}

TEST(ConfigBlock, SerializeWritesNothingOutsideItsBytes) {
    std::array<std::uint8_t, 114> image;
    image.fill(0xEE);
    MouseConfig config{};
    SetDefaultConfig(config);
    SerializeConfigBlock(config, image);
    for (std::size_t i : {1u, 2u, 3u, 4u, 112u, 113u}) EXPECT_EQ(image[i], 0xEE) << i;
}

TEST(ConfigBlock, ShortBuffersAreRefused) {
    std::array<std::uint8_t, 111> small{};
    MouseConfig config{};
    config.pollingRate = 9;
    EXPECT_FALSE(ParseConfigBlock(small, config));
    EXPECT_EQ(config.pollingRate, 9);
    EXPECT_FALSE(SerializeConfigBlock(config, small));
}

TEST(ConfigBlock, DefaultsKeepTheUncarriedMiddleBytes) {
    MouseConfig config{};
    ParseConfigBlock(CountingBlock(), config);
    const auto kept = config.blockBytes15to34;
    SetDefaultConfig(config);
    EXPECT_EQ(config.blockBytes15to34, kept);

    EXPECT_EQ(config.pollingRate, 1);
    EXPECT_EQ(config.slamclickFilter, 1);
    EXPECT_EQ(config.blockByte13, 2);
    EXPECT_EQ(config.cpiStageCount, 4);
    EXPECT_EQ(config.liftOffDistance, 1);
    EXPECT_EQ(config.cpiStages[2].x, 1600);
    EXPECT_EQ(config.cpiStages[3].y, 3200);
    EXPECT_EQ(config.buttons[5].actionType, 9);
    EXPECT_EQ(config.buttons[5].actionCode, 241);
    EXPECT_EQ(config.buttons[7].actionCode, 255);
    for (const ButtonEntry& e : config.buttons) EXPECT_EQ(e.multiclickFilter, 8);
}

TEST(ConfigBlock, CopyWorkingToAppliedTakesEveryField) {
    ParseConfigBlock(CountingBlock(), workingConfig);
    appliedConfig = {};
    CopyWorkingToApplied();
    EXPECT_EQ(appliedConfig, workingConfig);
}

}  // namespace
