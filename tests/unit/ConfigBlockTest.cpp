/*
 * Checks the conversion between the mouse's raw configuration block and the MouseConfig record, in
 * both directions and byte by byte. One table gives the offset and width of the fields, and the
 * first test drives parsing and serializing through it, so a moved field is reported by name. The
 * later tests use fixed values for byte order, buffer sizes, defaults and the copy between the two
 * global records. The usual input is a block whose carried bytes are distinct and nonzero, since a
 * lost or misplaced byte then cannot look right by chance.
 */
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "config/MouseConfig.h"

namespace {

// Byte i holds i + 1 mod 256, so the carried bytes 0 to 111 hold 1 to 112: no two alike and none
// zero. A field read from the wrong offset, or left at its zero start value, fails its comparison.
ConfigBlock CountingBlock() {
    ConfigBlock block{};
    std::iota(block.begin(), block.end(), std::uint8_t{1});  // every byte distinct mod 256
    return block;
}

// Every scalar field of the byte map: where it sits and how wide it is.
struct FieldAt {
    std::string name;
    std::size_t offset;
    std::size_t width;  // 1 or 2 bytes, low byte first
    // Just one of the two accessors is set, as width says: byte for width 1, word for width 2. The
    // other is an empty std::function, which throws std::bad_function_call when called, so test
    // width first.
    std::function<std::uint8_t*(MouseConfig&)> byte;
    std::function<std::uint16_t*(MouseConfig&)> word;
};

std::vector<FieldAt> ByteMap() {
    std::vector<FieldAt> map;
    auto u8 = [&](std::string name, std::size_t offset, std::function<std::uint8_t*(MouseConfig&)> f) {
        map.push_back({std::move(name), offset, 1, std::move(f), {}});
    };
    auto u16 = [&](std::string name, std::size_t offset, std::function<std::uint16_t*(MouseConfig&)> f) {
        map.push_back({std::move(name), offset, 2, {}, std::move(f)});
    };
    u8("blockByte0", 0, [](MouseConfig& c) { return &c.blockByte0; });
    u8("pollingRate", 5, [](MouseConfig& c) { return &c.pollingRate; });
    u8("slamclickFilter", 6, [](MouseConfig& c) { return &c.slamclickFilter; });
    u8("blockByte7", 7, [](MouseConfig& c) { return &c.blockByte7; });
    u8("blockByte8", 8, [](MouseConfig& c) { return &c.blockByte8; });
    u8("liftOffDistance", 9, [](MouseConfig& c) { return &c.liftOffDistance; });
    u8("angleSnapping", 10, [](MouseConfig& c) { return &c.angleSnapping; });
    u8("rippleControl", 11, [](MouseConfig& c) { return &c.rippleControl; });
    u8("motionSync", 12, [](MouseConfig& c) { return &c.motionSync; });
    u8("blockByte13", 13, [](MouseConfig& c) { return &c.blockByte13; });
    u8("cpiStageCount", 14, [](MouseConfig& c) { return &c.cpiStageCount; });
    // k is captured by value because the accessor is called long after the loop variable is gone.
    // The same holds for i in the loops below.
    for (std::size_t k = 0; k < 20; ++k)
        u8("blockBytes15to34[" + std::to_string(k) + "]", 15 + k,
           [k](MouseConfig& c) { return &c.blockBytes15to34[k]; });
    // Stages are 5 bytes apart: the flag, two bytes of X, two bytes of Y. Index 3 starts at 35 + 5
    // * 3 = 50 and ends at 54, just before the buttons.
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string stage = "cpiStages[" + std::to_string(i) + "].";
        u8(stage + "xySeparate", 35 + 5 * i, [i](MouseConfig& c) { return &c.cpiStages[i].xySeparate; });
        u16(stage + "x", 36 + 5 * i, [i](MouseConfig& c) { return &c.cpiStages[i].x; });
        u16(stage + "y", 38 + 5 * i, [i](MouseConfig& c) { return &c.cpiStages[i].y; });
    }
    // Button entries are 7 bytes apart. Index 7 starts at 55 + 49 = 104 and its filter sits at 61
    // + 49 = 110, which leaves 111 for glassMode.
    for (std::size_t i = 0; i < 8; ++i) {
        const std::string entry = "buttons[" + std::to_string(i) + "].";
        u8(entry + "actionType", 55 + 7 * i, [i](MouseConfig& c) { return &c.buttons[i].actionType; });
        u8(entry + "actionCode", 56 + 7 * i, [i](MouseConfig& c) { return &c.buttons[i].actionCode; });
        u16(entry + "actionParam1", 57 + 7 * i, [i](MouseConfig& c) { return &c.buttons[i].actionParam1; });
        u16(entry + "actionParam2", 59 + 7 * i, [i](MouseConfig& c) { return &c.buttons[i].actionParam2; });
        u8(entry + "multiclickFilter", 61 + 7 * i,
           [i](MouseConfig& c) { return &c.buttons[i].multiclickFilter; });
    }
    u8("glassMode", 111, [](MouseConfig& c) { return &c.glassMode; });
    return map;
}

TEST(ConfigBlock, EveryFieldDecodesFromAndEncodesToItsOwnBytes) {
    const std::vector<FieldAt> map = ByteMap();
    // The map covers bytes 0 and 5..111 once each.
    std::vector<int> covered(kCarriedBlockBytes, 0);
    // Counting the claims on a byte catches both a gap and an overlap in the table. Bytes 1 to 4
    // belong to no field and must stay at 0.
    for (const FieldAt& f : map)
        for (std::size_t b = f.offset; b < f.offset + f.width; ++b) ++covered[b];
    for (std::size_t b = 0; b < kCarriedBlockBytes; ++b)
        EXPECT_EQ(covered[b], b == 0 || b >= 5 ? 1 : 0) << "byte " << b;

    // Decoding a block whose bytes are all distinct pins each field to its offset.
    const ConfigBlock block = CountingBlock();
    MouseConfig decoded{};
    ASSERT_TRUE(ParseConfigBlock(block, decoded));
    // For example, pollingRate at offset 5 must decode to 6, and cpiStages[0].x at 36 has the
    // bytes 37 and 38, so it must be 37 + 256 * 38 = 9765.
    for (const FieldAt& f : map) {
        if (f.width == 1)
            EXPECT_EQ(*f.byte(decoded), block[f.offset]) << f.name;
        else
            EXPECT_EQ(*f.word(decoded), block[f.offset] + 256 * block[f.offset + 1]) << f.name;
    }

    // Encoding one field at a time writes its bytes and no other.
    for (const FieldAt& f : map) {
        // The record is zeroed afresh for each field, so a nonzero output byte can come only from
        // the field under test. The halves of the word differ, 0x5A low and 0xA5 high, so a
        // swapped byte order fails too.
        MouseConfig config{};
        if (f.width == 1)
            *f.byte(config) = 0xA5;
        else
            *f.word(config) = 0xA55A;
        ConfigBlock out{};
        ASSERT_TRUE(SerializeConfigBlock(config, out));
        for (std::size_t b = 0; b < out.size(); ++b) {
            std::uint8_t expected = 0;
            if (f.width == 1 && b == f.offset) expected = 0xA5;
            if (f.width == 2 && b == f.offset) expected = 0x5A;
            if (f.width == 2 && b == f.offset + 1) expected = 0xA5;
            EXPECT_EQ(out[b], expected) << f.name << " byte " << b;
        }
    }
}

TEST(ConfigBlock, RoundTripKeepsCarriedBytesAndZeroesTheRest) {
    const ConfigBlock in = CountingBlock();
    MouseConfig config{};
    ASSERT_TRUE(ParseConfigBlock(in, config));
    ConfigBlock out{};
    ASSERT_TRUE(SerializeConfigBlock(config, out));
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Bytes 1 to 4 go in as 2 to 5 and must come out as 0. Since out starts zeroed, this
        // cannot tell a written zero from an untouched byte; SerializeWritesNothingOutsideItsBytes
        // does that.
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

    // Reading the bytes back covers values that have no byte check above, such as the Y of 50 in
    // stage index 3, and shows that the stage count of 7 is not clamped on the way in either.
    MouseConfig back{};
    ParseConfigBlock(b, back);
    EXPECT_EQ(back, config);
}

TEST(ConfigBlock, SerializeWritesNothingOutsideItsBytes) {
    // Two bytes longer than the 112 needed and filled with 0xEE instead of zero, so a stray zero
    // written to bytes 1 to 4 or past 111 shows.
    std::array<std::uint8_t, 114> image;
    image.fill(0xEE);
    MouseConfig config{};
    SetDefaultConfig(config);
    SerializeConfigBlock(config, image);
    for (std::size_t i : {1u, 2u, 3u, 4u, 112u, 113u}) EXPECT_EQ(image[i], 0xEE) << i;
}

TEST(ConfigBlock, ShortBuffersAreRefused) {
    // One byte short, so glassMode at 111 would not fit. Byte 5 here is 0, so the 9 that survives
    // below shows that a refused parse does not store pollingRate first.
    std::array<std::uint8_t, 111> small{};
    MouseConfig config{};
    config.pollingRate = 9;
    EXPECT_FALSE(ParseConfigBlock(small, config));
    EXPECT_EQ(config.pollingRate, 9);
    EXPECT_FALSE(SerializeConfigBlock(config, small));
}

TEST(ConfigBlock, DefaultsKeepTheUncarriedMiddleBytes) {
    MouseConfig config{};
    // Starting from a record full of other values means the defaults below must really be written:
    // pollingRate goes from 6 to 1 and cpiStageCount from 15 to 4. Bytes 15 to 34 keep their
    // values 16 to 35.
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
    // Both records are globals, so clearing this one rules out a match left over from earlier. The
    // working fields are all nonzero, so one skipped by the copy would stay 0 and break the
    // equality.
    appliedConfig = {};
    CopyWorkingToApplied();
    EXPECT_EQ(appliedConfig, workingConfig);
}

}  // namespace
