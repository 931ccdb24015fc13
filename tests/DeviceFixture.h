// A clean world for each device test, and a connected mouse on request.
#pragma once

#include <gtest/gtest.h>

#include "TestWorld.h"

class DeviceFixture : public ::testing::Test {
protected:
    void SetUp() override { ResetTestWorld(); }
    void TearDown() override { ReleaseDevice(); }


    // Attaches a mouse, finds it, and forgets the calls discovery made.
    static sim::VirtualMouse& Connect(sim::Scenario scenario = {}) {
        sim::VirtualMouse& mouse = sim::World::AddMouse(std::move(scenario));
        EXPECT_TRUE(FindDevice(kProductId));
        sim::World::ClearCalls();
        sim::VirtualClock::Reset();
        return mouse;
    }

    // Commands (byte 1) of the sends, in order.
    static std::vector<int> SentCommands() {
        std::vector<int> out;
        for (const auto& c : sim::CallsOf(sim::Op::Send)) out.push_back(c.data.size() > 1 ? c.data[1] : -1);
        return out;
    }
};
