// Hot-plug under load: replug cycles while notices flow, and window closes
// while a notice is on its way to the window. Neither may deadlock, crash, or
// leave a thread or a file descriptor behind.
#include <QComboBox>
#include <QtTest>
#include <atomic>
#include <memory>
#include <thread>

#include "ProcessCounts.h"
#include "gui/Bounded.h"
#include "TestWorld.h"
#include "app/CUpdaterDlg.h"
#include "pages/advanced/CSupportDlg.h"
#include "platform/DialogBuilder.h"
#include "res/DialogTemplates.h"
#include "sim/VirtualMouse.h"

namespace {

constexpr int kCycles = 1000;

void Deliver() {
    for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents();
}

// Sends polling-rate notices from a thread of its own until destroyed.
class NoticeFlow {
public:
    explicit NoticeFlow(sim::VirtualMouse& mouse)
        : thread_([&mouse](std::stop_token stop) {
              const std::uint8_t codes[] = {1, 2, 4, 8};
              for (unsigned i = 0; !stop.stop_requested(); ++i) {
                  mouse.SendNotice(6, codes[i % 4]);
                  std::this_thread::sleep_for(std::chrono::microseconds(500));
              }
          }) {}

private:
    std::jthread thread_;
};

}  // namespace

class HotplugStress : public QObject {
    Q_OBJECT

private slots:
    void init() { ResetTestWorld(); }

    void unplugAndReplugWhileNoticesFlow() {
        sim::VirtualMouse& mouse = sim::World::AddMouse();
        auto dlg = std::make_unique<CUpdaterDlg>();
        // Counted after one cycle, so that what Qt creates once is not counted.
        mouse.Unplug();
        Deliver();
        mouse.Plug();
        Deliver();
        const std::size_t threads = test::UnnamedThreadCount();
        const std::size_t fds = test::FdCount();
        {
            NoticeFlow flow(mouse);
            for (int cycle = 0; cycle < kCycles; ++cycle) {
                mouse.Unplug();
                Deliver();
                QVERIFY(!deviceConnected);
                mouse.Plug();
                Deliver();
                QVERIFY(deviceConnected);
                QCoreApplication::processEvents();  // the notices handed over meanwhile
                if (cycle % 100 == 0) sim::World::ClearCalls();
            }
        }
        QCOMPARE(test::UnnamedThreadCount(), threads);
        QCOMPARE(test::FdCount(), fds);
        // Still listening after it all.
        auto* combo = platform::Control<QComboBox>(&dlg->AdvancedPage(),
                                                   res::advanced::kPollingRateCombo);
        combo->setCurrentIndex(0);
        mouse.SendNotice(6, 2);
        QTRY_COMPARE(combo->currentText(), QStringLiteral("4000Hz"));
        Within("the listener's stop as the window closed", 15, [&] { dlg.reset(); });
        QCOMPARE(test::UnnamedThreadCount(), threads - 1);  // the listener is gone with the window
    }

    void closeTheWindowWhileANoticeIsHandedOver() {
        sim::VirtualMouse& mouse = sim::World::AddMouse();
        std::make_unique<CUpdaterDlg>().reset();
        const std::size_t threads = test::UnnamedThreadCount();
        const std::size_t fds = test::FdCount();
        // Closes that found the notice read, and on every 50th cycle handed
        // over (the listener waits for the next one), but not yet delivered.
        int caught = 0, handedOver = 0;
        for (int cycle = 0; cycle < kCycles; ++cycle) {
            sim::World::ClearCalls();
            auto dlg = std::make_unique<CUpdaterDlg>();
            workingConfig.pollingRate = 0;
            mouse.SendNotice(6, 4);
            // Wait (bounded) until the listener has read it; the queued call
            // follows. On every 50th cycle, wait until the listener is back in
            // its next read, past its pause between passes: the call is queued
            // by then, and dies with the window.
            const bool waitForHandOver = cycle % 50 == 0;
            const auto ready = [&] {
                return !sim::CallsOf(sim::Op::Read).empty() &&
                       (!waitForHandOver || mouse.ReadersInside() == 1);
            };
            QVERIFY2(WaitFor(ready, 10), waitForHandOver
                                             ? "the listener's read of the notice, then its next read"
                                             : "the listener's read of the notice");
            handedOver += waitForHandOver;
            if (cycle % 3 == 0) dlg->close();
            Within("the listener's stop as the window closed", 15, [&] { dlg.reset(); });
            Deliver();
            caught += workingConfig.pollingRate == 0;
        }
        QCOMPARE(test::UnnamedThreadCount(), threads);
        QCOMPARE(test::FdCount(), fds);
        // No notice reached a window that was gone, those handed over included.
        QCOMPARE(handedOver, kCycles / 50);
        QCOMPARE(caught, kCycles);
    }
};

QTEST_MAIN(HotplugStress)
#include "HotplugStress.moc"
