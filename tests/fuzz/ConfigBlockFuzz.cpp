// The block codec on any input: the input is the block as the mouse sent it,
// of any length.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "FuzzCheck.h"
#include "config/MouseConfig.h"

namespace {

bool Carried(std::size_t offset) { return offset == 0 || (offset >= 5 && offset < kCarriedBlockBytes); }

// A record that a failed decode must leave as it is.
MouseConfig Sentinel() {
    MouseConfig config{};
    SetDefaultConfig(config);
    config.blockBytes15to34.fill(0x5A);
    config.cpiStages[2].y = 0xBEEF;
    return config;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);
    MouseConfig config = Sentinel();
    if (size < kCarriedBlockBytes) {
        FUZZ_CHECK(!ParseConfigBlock(input, config), "short block of %zu bytes decoded", size);
        FUZZ_CHECK(config == Sentinel(), "a failed decode changed the record");
        std::vector<std::uint8_t> shortBlock(size, 0xEE);
        FUZZ_CHECK(!SerializeConfigBlock(config, shortBlock), "encoded into %zu bytes", size);
        FUZZ_CHECK(std::all_of(shortBlock.begin(), shortBlock.end(), [](std::uint8_t b) { return b == 0xEE; }),
                   "a failed encode wrote");
        return 0;
    }

    FUZZ_CHECK(ParseConfigBlock(input, config), "block of %zu bytes not decoded", size);

    // Encoding into a zero-filled block gives back every carried byte and
    // zeros everywhere else.
    ConfigBlock block{};
    FUZZ_CHECK(SerializeConfigBlock(config, block), "encode failed");
    for (std::size_t i = 0; i < block.size(); ++i) {
        const std::uint8_t expected = Carried(i) ? input[i] : 0;
        FUZZ_CHECK(block[i] == expected, "byte %zu is %u, expected %u", i, block[i], expected);
    }

    // Encoding writes nothing but the carried bytes.
    std::vector<std::uint8_t> painted(std::max<std::size_t>(size, kConfigBlockSize), 0xEE);
    FUZZ_CHECK(SerializeConfigBlock(config, painted), "encode into %zu bytes failed", painted.size());
    for (std::size_t i = 0; i < painted.size(); ++i) {
        if (!Carried(i))
            FUZZ_CHECK(painted[i] == 0xEE, "encode wrote byte %zu, which is not carried", i);
    }

    // Decoding the encoding gives the same record, field for field.
    MouseConfig again = Sentinel();
    FUZZ_CHECK(ParseConfigBlock(block, again), "second decode failed");
    FUZZ_CHECK(again == config, "decode(encode(record)) differs from the record");

    // The defaults keep the bytes that the mouse alone knows.
    MouseConfig reset = config;
    SetDefaultConfig(reset);
    FUZZ_CHECK(reset.blockBytes15to34 == config.blockBytes15to34, "defaults overwrote bytes 15-34");
    return 0;
}
