// A small firmware model of the mouse behind a virtual hidapi. Tests and the
// demo describe what the mouse does as data (a Scenario) and read back every
// call that reached it, stamped with the clock time.
#pragma once

#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "config/MouseConfig.h"

namespace sim {

// A collection of the mouse. VendorOther shares the configuration collection's
// usage page with another usage; discovery must pass it by.
enum class Collection { StandardMouse, Config, Notice, VendorOther };

// One scripted answer of a feature-report call. `error` != 0 fails the call
// with that errno; otherwise `truncateTo` != 0 delivers only that many bytes.
struct Fault {
    int error = 0;
    std::size_t truncateTo = 0;
    static Fault Ok() { return {}; }
    static Fault Errno(int e) { return {e, 0}; }
    static Fault Short(std::size_t n) { return {0, n}; }
};

struct Scenario {
    // Enumeration.
    std::vector<Collection> order{Collection::StandardMouse, Collection::Config,
                                  Collection::Notice};
    bool sharedVendorPath = false;  // config and notice collections on one hidraw node
    // The folder of the mouse's hidraw nodes: when empty, the runtime folder
    // the mouse was made under (never /dev). A test that needs the nodes as
    // files (locks on them) names a folder of its own.
    std::string nodeDirectory;
    std::vector<Collection> unopenable;
    // errno of a failed open of an unopenable collection. hidapi-hidraw's
    // hid_open_path leaves the errno of its open(2) of the node, and open(2)
    // gives EACCES for a node whose mode refuses the user (open(2), "EACCES");
    // the umockdev suite checks this value against the real hidapi on a node
    // of mode 000.
    int openError = EACCES;
    // Firmware state.
    std::uint16_t firmwareVersion = 0x0111;
    ConfigBlock block = FactoryBlock();
    // Scripts, consumed front first; when empty every call succeeds.
    std::deque<Fault> sendFaults;
    std::deque<Fault> getFaults;
    // Status byte of each successful reply, front first; when empty: 1 (done).
    std::deque<std::uint8_t> replyStatuses;
    // When a write or a factory reset takes effect. The mouse's documented
    // replies say only that status 1 is done, 3 and 4 busy and any other
    // value not done; whether a mouse that answers "not done" has kept the
    // change is not said, so both readings are kinds of mouse:
    //   OnDone: kept when the mouse answers done (status 1), whether or not
    //     the host reads the whole reply; busy keeps it pending, any other
    //     status drops it.
    //   AtRequest: kept as the request arrives, whatever status follows (a
    //     mouse that changed and then reports failure).
    enum class Storing { OnDone, AtRequest };
    Storing storing = Storing::OnDone;
    // The n-th (0-based) feature-report call finds the mouse unplugged. Reads of
    // notices do not count: the listener's thread makes them at its own pace.
    int unplugAtCall = -1;
    // The USB link of the standard mouse collection: what the rate check reads
    // as the link, and what it lets through (full speed "12" carries 1000 Hz).
    std::string linkSpeedMbps = "480";
    unsigned linkIntervalUs = 125;
    // Every loseEvery-th motion report never arrives (0: none is lost).
    unsigned loseEvery = 0;

    static ConfigBlock FactoryBlock();
    Scenario& Busy(int replies, std::uint8_t status = 3) {
        replyStatuses.insert(replyStatuses.end(), std::size_t(replies), status);
        return *this;
    }
};

enum class Op { Enumerate, Open, Close, Send, Get, Read };

struct CallRecord {
    std::uint64_t timeMs;
    Op op;
    std::string path;
    std::vector<std::uint8_t> data;  // bytes sent, or bytes delivered
    int result;                      // hidapi's return value
};

class VirtualMouse {
public:
    VirtualMouse(Scenario scenario, int index);

    // Thread-safe controls, for tests and the demo's control window.
    void Unplug();
    void Plug();
    bool Plugged() const;
    void SendNotice(std::uint8_t type, std::uint8_t value, std::uint8_t reportId = 6);
    // Queues an input report of any length on the notice collection.
    void SendReport(std::vector<std::uint8_t> report);
    ConfigBlock Block() const;
    // Threads waiting inside a read of the notice collection now: a listener
    // that handed over its last notice and waits for the next.
    int ReadersInside() const;
    void SetBlock(const ConfigBlock& block);
    void SetFirmwareVersion(std::uint16_t version);
    // Adds to the scripts while running.
    void Script(const std::function<void(Scenario&)>& edit);

    // Motion: reports of the standard mouse collection at the polling rate the
    // block holds, as far as the link carries, on the clock of Pause. Reports
    // reach only readers that have the collection open, as the kernel's do.
    void StartMoving();    // the first report follows one period from now
    void StopMoving();     // the reports up to now, then the mouse rests
    void AdvanceMotion();  // the reports up to now, while it moves
    bool Moving() const;
    std::uint64_t MotionSent() const;   // motion reports that reached a reader, all told
    std::size_t MotionQueued() const;   // delivered, not yet read
    // Waits until a reader has taken every report delivered, at most `boundMs`
    // of real time; returns false when they were not all taken.
    bool WaitMotionTaken(unsigned boundMs) const;
    // The delivered rate now: the polling rate, capped by the link.
    unsigned MotionRateHz() const;

    // The node hidapi names for `c`: hidrawN in the scenario's node
    // directory, or else in the runtime directory the mouse was created under.
    std::string PathOf(Collection c) const;
    // The sysfs path of the hidraw node of `c`, as udev names it:
    // .../BBBB:VVVV:PPPP.NNNN/hidraw/hidrawN, hex digits upper-case.
    std::string SysfsPathOf(Collection c) const;
    // The sysfs paths of the mouse's hidraw nodes, once each, in enumeration order.
    std::vector<std::string> NodePaths() const;
    int Index() const { return index_; }

    // Used by the virtual hidapi. `generation` is Generation() at open: a
    // handle opened before an unplug stays dead after the mouse comes back.
    // Each returns hidapi's value and sets errno on failure.
    int Generation() const;
    int FeatureSend(int generation, const std::uint8_t* data, std::size_t length);
    int FeatureGet(int generation, std::uint8_t* data, std::size_t length);
    int ReadNotice(int generation, std::uint8_t* data, std::size_t length, int timeoutMs);
    // Reads one motion report; `stampNs` gets the time it was sent.
    int ReadMotion(int generation, std::uint8_t* data, std::size_t length, int timeoutMs,
                   std::int64_t* stampNs);
    void MotionReaderOpened(int delta);  // +1 at an open of the collection, -1 at its close
    Scenario Setup() const;

private:
    // False when the mouse is gone; `counted` calls advance the unplugAtCall count.
    bool AliveLocked(int generation, bool counted = true);
    void GoneLocked();                  // unplugged: notices dropped, readers woken
    std::uint8_t NextStatusLocked();
    // A write or reset arrived: stored now or on the done reply, by the kind of mouse.
    void ChangeLocked(const ConfigBlock& block);
    // Stops the run when `what` comes from another thread while a request's
    // reply is still to be read: the two transactions would take each other's replies.
    void CheckNoOverlapLocked(const char* what) const;

    mutable std::mutex mutex_;  // guards everything below
    std::condition_variable noticeArrived_;
    Scenario scenario_;
    int index_;
    const std::string nodeFolder_;  // the runtime directory, ending in '/'
    bool plugged_ = true;
    int generation_ = 0;
    int calls_ = 0;
    enum class Pending { None, Version, Config, Status } pending_ = Pending::None;
    // The block a write or reset stores once the mouse answers done (OnDone);
    // empty when no change is pending.
    std::optional<ConfigBlock> toStore_;
    // The thread whose request awaits its reply; empty once a reply that is not
    // busy was read (a busy one is polled again), and after an unplug.
    std::thread::id awaiting_;
    std::deque<std::vector<std::uint8_t>> notices_;
    int readersInside_ = 0;  // threads inside ReadNotice; the notice collection has one reader
    struct Motion {
        std::vector<std::uint8_t> report;
        std::int64_t stampNs;
    };
    void AdvanceMotionLocked(std::int64_t nowNs);
    unsigned MotionRateLocked() const;
    std::condition_variable motionArrived_;
    mutable std::condition_variable motionTaken_;  // the queue became empty
    std::deque<Motion> motion_;
    bool moving_ = false;
    std::int64_t nextMotionNs_ = 0;  // when the next report is due while moving
    std::uint64_t motionIndex_ = 0;  // reports due so far, lost ones included
    std::uint64_t motionSent_ = 0;
    int motionReaders_ = 0;
};

// Every virtual mouse attached, and the log of every call.
class World {
public:
    static void Reset();
    static VirtualMouse& AddMouse(Scenario scenario = {});
    static std::vector<std::shared_ptr<VirtualMouse>> Mice();
    static std::vector<CallRecord> Calls();
    static void Record(CallRecord record);
    static void ClearCalls();
    // Called with each call as it is recorded, on the calling thread, after
    // the mouse has handled it. Set before the first call; for programs that
    // share one virtual mouse between processes (the command line's tests).
    using CallHook = std::function<void(const CallRecord&)>;
    static void SetCallHook(CallHook hook);

    // Device monitors watch the mice's hidraw nodes come and go. An observer is
    // called on the thread that plugs or unplugs, possibly under a mouse's lock:
    // it must hand the event on and never call into a mouse.
    using NodeObserver = std::function<void(bool added, const std::string& sysfsPath)>;
    static int AddNodeObserver(NodeObserver observer);  // returns its id
    static void RemoveNodeObserver(int id);
    // Tells every observer that a node was added or removed (any device's path).
    static void AnnounceNode(bool added, const std::string& sysfsPath);
};

// Calls of one kind, in order.
std::vector<CallRecord> CallsOf(Op op);

}  // namespace sim
