// Records and blocks for tests: the defaults, and the codec in both directions
// as values.
#pragma once

#include "config/MouseConfig.h"

inline MouseConfig Defaults() {
    MouseConfig config{};
    SetDefaultConfig(config);
    return config;
}

inline ConfigBlock BlockOf(const MouseConfig& config) {
    ConfigBlock block{};
    SerializeConfigBlock(config, block);
    return block;
}

inline MouseConfig Decoded(const ConfigBlock& block) {
    MouseConfig config{};
    ParseConfigBlock(block, config);
    return config;
}
