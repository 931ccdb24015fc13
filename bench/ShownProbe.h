// Shared by the start-up probes of the tool and of the floor dialog: marks on
// the monotonic clock, written to stdout for the benchmark driver, and the
// moment a window has painted itself for the first time.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <functional>

namespace bench {

// Nanoseconds on CLOCK_MONOTONIC, which the driver reads too.
inline long long MonotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// One line "mark <name> <monotonic ns> <process CPU ns>" for the driver; a
// mark stamped after the fact carries -1 for the CPU time it cannot know.
inline void Mark(const char* name, long long ns = MonotonicNs(), bool cpuNow = true) {
    long long cpu = -1;
    if (cpuNow) {
        timespec ts{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
        cpu = static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
    }
    std::printf("mark %s %lld %lld\n", name, ns, cpu);
    std::fflush(stdout);
}

// Watches the whole application for the first on-screen paint of the widget
// that `target` names (it may not exist yet when the probe is installed). Once that
// paint has been flushed (the next turn of the event loop), marks "shown" and
// runs `then`.
class ShownProbe : public QObject {
public:
    ShownProbe(std::function<QObject*()> target, std::function<void()> then)
        : target_(std::move(target)), then_(std::move(then)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A paint of the widget while it is hidden (QWidget::render) is no
        // showing.
        if (!seen_ && event->type() == QEvent::Paint && watched == target_() &&
            static_cast<QWidget*>(watched)->isVisible()) {
            seen_ = true;
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [this] {
                Mark("shown");
                then_();
            });
        }
        return false;
    }

private:
    std::function<QObject*()> target_;
    std::function<void()> then_;
    bool seen_ = false;
};

}  // namespace bench
