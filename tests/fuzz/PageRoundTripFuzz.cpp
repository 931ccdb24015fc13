// A block from the mouse through the offscreen main window: decode, every
// page's refresh, the collects of APPLY, encode. Pages may normalise what they
// show (a code out of range becomes a shown default), so what must hold is:
//   - a refresh writes nothing into the records (no fill reaches a handler);
//   - bytes that no page collects survive exactly: 0, 7, 8, 13, 15-34, the
//     actions of all eight button entries, the filters of entries 5 to 7;
//   - bytes that are never carried encode as 0;
//   - every collected field is in its valid set, and a value already valid is
//     kept as it came;
//   - a second refresh and collect changes nothing (APPLY twice writes the
//     same block);
//   - nothing crashes, leaks out of bounds or hits undefined behaviour.
#include <QApplication>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "FuzzCheck.h"
#include "app/CUpdaterDlg.h"
#include "config/MouseConfig.h"
#include "pages/advanced/CSupportDlg.h"
#include "pages/basic/CSensorDlg.h"
#include "pages/buttons/CMouseSet.h"
#include "sim/VirtualMouse.h"

namespace {

// The pages whose CollectToConfig is held to the valid sets below. A page
// whose collect still stores nothing would fail them on the first odd input.
constexpr bool kAdvancedPageCollects = true;
constexpr bool kBasicPageCollects = true;

CUpdaterDlg* window = nullptr;

bool IsBool(unsigned v) { return v == 0 || v == 1; }
bool IsPollingRate(unsigned v) { return v == 1 || v == 2 || v == 4 || v == 8; }
bool IsLiftOff(unsigned v) { return v == kLiftOff07mm || v == 1 || v == 2; }
bool IsCpi(unsigned v) { return v >= 50 && v <= 30000 && v % 50 == 0; }
bool IsFilter(unsigned v) { return v <= 25; }
bool IsSpdtCode(unsigned v) { return v == 240 || v == 241; }

// A collected flag: 0 or 1, and as it came when it came as 0 or 1.
void CheckFlag(const char* name, unsigned before, unsigned after) {
    FUZZ_CHECK(IsBool(after), "%s collected as %u", name, after);
    if (IsBool(before)) FUZZ_CHECK(after == before, "%s %u collected as %u", name, before, after);
}

void CheckAdvancedCollect(const MouseConfig& in, const MouseConfig& out) {
    CheckFlag("motionSync", in.motionSync, out.motionSync);
    CheckFlag("slamclickFilter", in.slamclickFilter, out.slamclickFilter);
    CheckFlag("glassMode", in.glassMode, out.glassMode);
    if (out.glassMode == 1) {
        FUZZ_CHECK(out.pollingRate == appliedConfig.pollingRate,
                   "glass mode collected pollingRate %u, applied holds %u", out.pollingRate,
                   appliedConfig.pollingRate);
    } else {
        FUZZ_CHECK(IsPollingRate(out.pollingRate), "pollingRate collected as %u", out.pollingRate);
        if (IsPollingRate(in.pollingRate))
            FUZZ_CHECK(out.pollingRate == in.pollingRate, "pollingRate %u collected as %u",
                       in.pollingRate, out.pollingRate);
    }
    for (std::size_t i = 0; i < 5; ++i) {
        const unsigned before = in.buttons[i].multiclickFilter;
        const unsigned after = out.buttons[i].multiclickFilter;
        const bool hasSpdt = i < 2;
        const auto valid = [&](unsigned v) { return IsFilter(v) || (hasSpdt && IsSpdtCode(v)); };
        FUZZ_CHECK(valid(after), "filter %zu collected as %u", i, after);
        if (valid(before))
            FUZZ_CHECK(after == before, "filter %zu %u collected as %u", i, before, after);
    }
}

void CheckBasicCollect(const MouseConfig& in, const MouseConfig& out) {
    FUZZ_CHECK(IsLiftOff(out.liftOffDistance), "liftOffDistance collected as %u", out.liftOffDistance);
    if (IsLiftOff(in.liftOffDistance))
        FUZZ_CHECK(out.liftOffDistance == in.liftOffDistance, "liftOffDistance %u collected as %u",
                   in.liftOffDistance, out.liftOffDistance);
    CheckFlag("angleSnapping", in.angleSnapping, out.angleSnapping);
    CheckFlag("rippleControl", in.rippleControl, out.rippleControl);
    FUZZ_CHECK(out.cpiStageCount >= 1 && out.cpiStageCount <= 4, "cpiStageCount collected as %u",
               out.cpiStageCount);
    if (in.cpiStageCount >= 1 && in.cpiStageCount <= 4)
        FUZZ_CHECK(out.cpiStageCount == in.cpiStageCount, "cpiStageCount %u collected as %u",
                   in.cpiStageCount, out.cpiStageCount);
    for (std::size_t i = 0; i < out.cpiStages.size(); ++i) {
        const CpiStage& s = out.cpiStages[i];
        FUZZ_CHECK(IsCpi(s.x) && IsCpi(s.y), "stage %zu collected as %u x %u", i, s.x, s.y);
        FUZZ_CHECK(s.xySeparate == (s.x != s.y ? 1 : 0), "stage %zu separate flag %u for %u x %u", i,
                   s.xySeparate, s.x, s.y);
        if (IsCpi(in.cpiStages[i].x))
            FUZZ_CHECK(s.x == in.cpiStages[i].x, "stage %zu X %u collected as %u", i,
                       in.cpiStages[i].x, s.x);
        if (IsCpi(in.cpiStages[i].y))
            FUZZ_CHECK(s.y == in.cpiStages[i].y, "stage %zu Y %u collected as %u", i,
                       in.cpiStages[i].y, s.y);
    }
}

// Offsets of the block that no page collects.
bool NeverCollected(std::size_t offset) {
    if (offset == 0 || offset == 7 || offset == 8 || offset == 13) return true;
    if (offset >= 15 && offset <= 34) return true;
    if (offset >= 55 && offset <= 110) {
        const std::size_t entry = (offset - 55) / 7;
        const bool filterByte = (offset - 55) % 7 == 6;
        return !filterByte || entry >= 5;  // the Advanced page owns filters 0 to 4
    }
    return false;
}

void RefreshAll() {
    window->AdvancedPage().RefreshFromConfig();
    window->BasicPage().RefreshFromConfig();
    window->ButtonPage().RefreshFromConfig();
}

void CollectAll() {
    window->AdvancedPage().CollectToConfig();
    window->BasicPage().CollectToConfig();
}

ConfigBlock Encode(const MouseConfig& config) {
    ConfigBlock block{};
    SerializeConfigBlock(config, block);
    return block;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "page_roundtrip_fuzz";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);  // lives for the process
    sim::World::AddMouse();
    window = new CUpdaterDlg;
    window->show();
    QApplication::processEvents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Every input starts from the window as the defaults left it, so that a
    // finding replays from its input alone.
    SetDefaultConfig(workingConfig);
    SetDefaultConfig(appliedConfig);
    RefreshAll();

    ConfigBlock block{};
    std::memcpy(block.data(), data, std::min(size, block.size()));
    ParseConfigBlock(block, workingConfig);
    appliedConfig = workingConfig;  // as after the start-up read
    const MouseConfig decoded = workingConfig;

    RefreshAll();
    FUZZ_CHECK(workingConfig == decoded, "a refresh changed workingConfig");
    FUZZ_CHECK(appliedConfig == decoded, "a refresh changed appliedConfig");

    CollectAll();
    const ConfigBlock collected = Encode(workingConfig);
    for (std::size_t i = 0; i < collected.size(); ++i) {
        if (i >= kCarriedBlockBytes || (i >= 1 && i <= 4))
            FUZZ_CHECK(collected[i] == 0, "byte %zu, never carried, encoded as %u", i, collected[i]);
        else if (NeverCollected(i))
            FUZZ_CHECK(collected[i] == block[i], "byte %zu changed from %u to %u", i, block[i],
                       collected[i]);
    }
    if (kAdvancedPageCollects) CheckAdvancedCollect(decoded, workingConfig);
    if (kBasicPageCollects) CheckBasicCollect(decoded, workingConfig);

    const MouseConfig first = workingConfig;
    RefreshAll();
    FUZZ_CHECK(workingConfig == first, "a second refresh changed workingConfig");
    CollectAll();
    FUZZ_CHECK(Encode(workingConfig) == collected, "a second collect changed the block");

    // What the event loop does after every handler in the tool. A page that
    // shows rows posts their repaints; undelivered, they piled up input after
    // input (hundreds of bytes each, all still reachable).
    QCoreApplication::sendPostedEvents();
    return 0;
}
