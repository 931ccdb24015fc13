// The heap over many arrivals and many page refreshes: what the window keeps
// must not grow with their number. Counted with mallinfo2 after a warm-up, so
// that what Qt creates once (fonts, the style's pixmaps) is not counted. The
// bound is the caches' fixed size plus a few bytes a round: one event, region
// or string kept per round is larger than that.
#include <QtTest>
#include <malloc.h>
#include <memory>
#include <random>

#include "TestWorld.h"
#include "app/CUpdaterDlg.h"
#include "config/MouseConfig.h"
#include "pages/advanced/CSupportDlg.h"
#include "pages/basic/CSensorDlg.h"
#include "pages/buttons/CMouseSet.h"
#include "sim/VirtualClock.h"
#include "sim/VirtualMouse.h"

#if defined(__SANITIZE_ADDRESS__)
#define BREVIN_HEAP_UNCOUNTED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BREVIN_HEAP_UNCOUNTED 1
#endif
#endif

namespace {

constexpr int kWarmUp = 100;
constexpr int kArrivals = 1000;
constexpr int kRefreshRounds = 5000;
// What Qt's caches (glyphs, gradients, the style's pixmaps) may still add
// after the warm-up, and the growth allowed per round on top, in bytes.
constexpr double kCacheBytes = 64 * 1024;
constexpr double kBytesPerRound = 4;

// True when `after` stays within the caches' fixed size and the per-round
// allowance of `before`.
bool Flat(std::size_t before, std::size_t after, int rounds) {
    return double(after) <= double(before) + kCacheBytes + kBytesPerRound * rounds;
}

// Bytes in use on the heap: the arenas' chunks and the mapped ones.
std::size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Gives what no longer is in use back, so that a count reflects what is kept.
std::size_t SettledHeap() {
    malloc_trim(0);
    return HeapInUse();
}

// Delivers what the monitor and the pages posted, as the event loop would
// after each handler.
void Deliver() {
    for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Blocks with one to four stages and other switches, so that each arrival
// refreshes the pages into another state than the one before.
ConfigBlock BlockOf(int variant) {
    MouseConfig config{};
    SetDefaultConfig(config);
    config.cpiStageCount = std::uint8_t(1 + variant % 4);
    config.pollingRate = std::uint8_t(1u << (variant % 4));
    config.angleSnapping = std::uint8_t(variant % 2);
    config.cpiStages[0].x = std::uint16_t(400 + 50 * (variant % 7));
    ConfigBlock block{};
    SerializeConfigBlock(config, block);
    return block;
}

void Report(const char* what, int rounds, std::size_t before, std::size_t after) {
    const double perRound = (double(after) - double(before)) / rounds;
    qInfo("%s: heap %zu -> %zu bytes over %d rounds, %+.2f bytes per round", what, before, after,
          rounds, perRound);
}

}  // namespace

class MemoryStress : public QObject {
    Q_OBJECT

private slots:
    void init() {
#ifdef BREVIN_HEAP_UNCOUNTED
        QSKIP("the sanitizer's allocator keeps the heap; mallinfo2 does not see it");
#endif
        ResetTestWorld();
    }

    void arrivalsKeepTheHeapFlat_data() {
        QTest::addColumn<bool>("access");
        QTest::newRow("with access") << true;
        // Every node refuses the open: each arrival ends without a mouse.
        QTest::newRow("without access") << false;
    }

    // Unplug and plug in the shown window, each plug with another stored block.
    void arrivalsKeepTheHeapFlat() {
        QFETCH(bool, access);
        sim::Scenario scenario;
        if (!access)
            scenario.unopenable = {sim::Collection::StandardMouse, sim::Collection::Config,
                                   sim::Collection::Notice};
        sim::VirtualMouse& mouse = sim::World::AddMouse(scenario);
        auto dlg = std::make_unique<CUpdaterDlg>();
        dlg->show();
        Deliver();
        const auto cycle = [&](int variant) {
            mouse.Unplug();
            Deliver();
            QVERIFY(!deviceConnected);
            mouse.SetBlock(BlockOf(variant));
            mouse.Plug();
            Deliver();
            QCOMPARE(deviceConnected, access);
            if (access) QCOMPARE(appliedConfig.cpiStageCount, std::uint8_t(1 + variant % 4));
            // The logs of the virtual mouse and clock are not the tool's heap.
            sim::World::ClearCalls();
            sim::VirtualClock::Reset();
        };
        for (int i = 0; i < kWarmUp; ++i) cycle(i);
        const std::size_t before = SettledHeap();
        for (int i = 0; i < kArrivals; ++i) {
            cycle(i);
            if (QTest::currentTestFailed()) return;
        }
        const std::size_t after = SettledHeap();
        Report(access ? "arrivals with access" : "arrivals without access", kArrivals, before,
               after);
        QVERIFY2(Flat(before, after, kArrivals),
                 qPrintable(QStringLiteral("grew by %1 bytes")
                                .arg(qint64(after) - qint64(before))));
    }

    // What the page round-trip fuzz target does per input, with the event loop
    // turning between inputs as it does in the tool: decode, refresh all three
    // pages, collect, encode.
    void pageRefreshesKeepTheHeapFlat() {
        sim::World::AddMouse();
        auto dlg = std::make_unique<CUpdaterDlg>();
        dlg->show();
        Deliver();
        std::mt19937 random(18);
        const auto round = [&] {
            ConfigBlock block{};
            for (std::uint8_t& b : block) b = std::uint8_t(random());
            // The stage count of most inputs is odd; these are the ones that show rows.
            block[14] = std::uint8_t(random() % 5);
            ParseConfigBlock(block, workingConfig);
            appliedConfig = workingConfig;
            dlg->AdvancedPage().RefreshFromConfig();
            dlg->BasicPage().RefreshFromConfig();
            dlg->ButtonPage().RefreshFromConfig();
            dlg->AdvancedPage().CollectToConfig();
            dlg->BasicPage().CollectToConfig();
            SerializeConfigBlock(workingConfig, block);
            Deliver();
        };
        for (int i = 0; i < kWarmUp; ++i) round();
        const std::size_t before = SettledHeap();
        for (int i = 0; i < kRefreshRounds; ++i) round();
        const std::size_t after = SettledHeap();
        Report("page refreshes", kRefreshRounds, before, after);
        QVERIFY2(Flat(before, after, kRefreshRounds),
                 qPrintable(QStringLiteral("grew by %1 bytes")
                                .arg(qint64(after) - qint64(before))));
    }
};

QTEST_MAIN(MemoryStress)
#include "MemoryStress.moc"
