/*
 * Plays the part of the mouse's firmware, its plug state and its motion, and keeps the list of
 * mice with a log of calls. FeatureSend notes what a request asks for and FeatureGet answers it,
 * with a written block taking effect at the request or at the reply that reports done, as the
 * scenario says. Notices and motion reports wait in queues on which readers block. No thread makes
 * motion: after StartMoving, AdvanceMotion and StopMoving queue the reports due by the virtual
 * clock. Each mouse has its own mutex, and methods ending in Locked expect it held.
 */
#include "sim/VirtualMouse.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "platform/Pause.h"

namespace sim {

namespace {
// Report layouts the firmware speaks. Spelled out here rather than shared with
// device/: the model checks the tool's constants instead of reusing them.
constexpr std::uint8_t kCommandReport = 0xA1;
constexpr std::size_t kCommandSize = 64;
constexpr std::uint8_t kConfigReport = 0xA0;
constexpr std::size_t kConfigSize = 1041;
constexpr std::size_t kDataOffset = 16;
constexpr std::uint8_t kStatusDone = 1;
constexpr std::uint8_t kStatusUnknownCommand = 2;
bool IsBusy(std::uint8_t status) { return status == 3 || status == 4; }
}  // namespace

ConfigBlock Scenario::FactoryBlock() {
    MouseConfig config{};
    SetDefaultConfig(config);
    ConfigBlock block{};
    SerializeConfigBlock(config, block);
    return block;
}

namespace {
// Where the virtual mice's nodes are named: the runtime folder of the process
// that creates them (a test's own), never /dev, so that no lock or open
// reaches a real device of the host. The nodes are names only: nothing
// creates them, and the mouse lock takes its lock file for them instead.
// Kept short: the window shows the node in one line of its no-access reason.
std::string NodeFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string base = runtime != nullptr && *runtime == '/' ? runtime : "/tmp";
    return base + "/";
}
}  // namespace

VirtualMouse::VirtualMouse(Scenario scenario, int index)
    : scenario_(std::move(scenario)), index_(index), nodeFolder_(NodeFolder()) {}

// Clearing awaiting_ matters because the reply will never come, and a leftover claim would abort
// the next thread that calls. The notifications wake blocked readers, which then see plugged_
// false and fail, and whoever waits for the motion queue to empty.
void VirtualMouse::GoneLocked() {
    plugged_ = false;
    awaiting_ = {};
    notices_.clear();
    noticeArrived_.notify_all();
    motion_.clear();
    moving_ = false;
    motionArrived_.notify_all();
    motionTaken_.notify_all();
}

void VirtualMouse::Unplug() {
    {
        std::lock_guard lock(mutex_);
        if (!plugged_) return;
        GoneLocked();
    }
    // Outside the block because NodePaths takes the mutex itself, through Setup.
    for (const std::string& node : NodePaths()) World::AnnounceNode(false, node);
}

void VirtualMouse::Plug() {
    {
        std::lock_guard lock(mutex_);
        if (plugged_) return;
        plugged_ = true;
        ++generation_;
        pending_ = Pending::None;
        toStore_.reset();  // a change the mouse never confirmed is lost with the power
    }
    for (const std::string& node : NodePaths()) World::AnnounceNode(true, node);
}

bool VirtualMouse::Plugged() const {
    std::lock_guard lock(mutex_);
    return plugged_;
}

void VirtualMouse::SendNotice(std::uint8_t type, std::uint8_t value, std::uint8_t reportId) {
    SendReport({reportId, type, value, 0, 0, 0, 0, 0});
}

void VirtualMouse::SendReport(std::vector<std::uint8_t> report) {
    {
        std::lock_guard lock(mutex_);
        if (!plugged_) return;
        notices_.push_back(std::move(report));
    }
    noticeArrived_.notify_all();
}

ConfigBlock VirtualMouse::Block() const {
    std::lock_guard lock(mutex_);
    return scenario_.block;
}

int VirtualMouse::ReadersInside() const {
    std::lock_guard lock(mutex_);
    return readersInside_;
}

void VirtualMouse::SetBlock(const ConfigBlock& block) {
    std::lock_guard lock(mutex_);
    scenario_.block = block;
}

void VirtualMouse::SetFirmwareVersion(std::uint16_t version) {
    std::lock_guard lock(mutex_);
    scenario_.firmwareVersion = version;
}

// The edit runs with the mutex held, so it must not call methods of this mouse that lock.
void VirtualMouse::Script(const std::function<void(Scenario&)>& edit) {
    std::lock_guard lock(mutex_);
    edit(scenario_);
}

Scenario VirtualMouse::Setup() const {
    std::lock_guard lock(mutex_);
    return scenario_;
}

int VirtualMouse::Generation() const {
    std::lock_guard lock(mutex_);
    return generation_;
}

namespace {
constexpr int kNodesPerMouse = 4;  // one per Collection value
}  // namespace

std::string VirtualMouse::PathOf(Collection c) const {
    // One hidraw node per collection; with a shared vendor path, config and
    // notice collections share the config node.
    const bool shared = scenario_.sharedVendorPath && c == Collection::Notice;
    const int slot = static_cast<int>(shared ? Collection::Config : c);
    const std::string dir =
        scenario_.nodeDirectory.empty() ? nodeFolder_ : scenario_.nodeDirectory + "/";
    return dir + "hidraw" + std::to_string(index_ * kNodesPerMouse + slot);
}

// Takes no lock, since AliveLocked calls it with the mutex held. Index 0 and slot 1 give node 1,
// hence interface 1-1:1.1, a HID number of 0002 and hidraw1 at the end.
std::string VirtualMouse::SysfsPathOf(Collection c) const {
    const bool shared = scenario_.sharedVendorPath && c == Collection::Notice;
    const int slot = static_cast<int>(shared ? Collection::Config : c);
    const int node = index_ * kNodesPerMouse + slot;
    // Each USB interface is one HID device; the kernel numbers them from 1.
    char name[64];
    std::snprintf(name, sizeof name, "1-%d:1.%d/0003:%04X:%04X.%04X/hidraw/hidraw%d", index_ + 1,
                  slot, unsigned{BREVIN_VENDOR_ID}, unsigned{BREVIN_PRODUCT_ID},
                  unsigned(node + 1), node);
    return "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-" + std::to_string(index_ + 1) + "/" +
           name;
}

std::vector<std::string> VirtualMouse::NodePaths() const {
    std::vector<std::string> out;
    for (Collection c : Setup().order) {
        std::string path = SysfsPathOf(c);
        // Config and notice share one node under a shared vendor path, and it is to be announced
        // once.
        if (std::find(out.begin(), out.end(), path) == out.end()) out.push_back(std::move(path));
    }
    return out;
}

void VirtualMouse::CheckNoOverlapLocked(const char* what) const {
    // An empty id means no request is open. The thread that sent one may go on sending and
    // reading; another thread's call would mix up two exchanges, so the run is aborted.
    if (awaiting_ == std::thread::id{} || awaiting_ == std::this_thread::get_id()) return;
    std::fprintf(stderr, "virtual mouse: %s while another thread's request awaits its reply\n",
                 what);
    std::abort();
}

// Counted calls advance the script: with calls_ at 2 and unplugAtCall 2, this call pulls the mouse
// and then fails. Notice reads pass false, so how often a reader polls does not shift that point.
// A handle from before a replug fails the generation test.
bool VirtualMouse::AliveLocked(int generation, bool counted) {
    if (counted && calls_++ == scenario_.unplugAtCall && plugged_) {
        GoneLocked();
        // Announced with the mutex held, so NodePaths cannot be used here and an observer must not
        // call back into a locking method of this mouse.
        for (Collection c : scenario_.order) World::AnnounceNode(false, SysfsPathOf(c));
    }
    return plugged_ && generation == generation_;
}

// Outside AtRequest the block waits in toStore_ until FeatureGet reports done; another final
// status, a new request or a replug discards it.
void VirtualMouse::ChangeLocked(const ConfigBlock& block) {
    if (scenario_.storing == Scenario::Storing::AtRequest)
        scenario_.block = block;
    else
        toStore_ = block;
}

std::uint8_t VirtualMouse::NextStatusLocked() {
    if (scenario_.replyStatuses.empty()) return 1;
    const std::uint8_t status = scenario_.replyStatuses.front();
    scenario_.replyStatuses.pop_front();
    return status;
}

namespace {
// Pops the next scripted fault; returns false (errno set) when the call fails.
bool TakeFault(std::deque<Fault>& script, Fault& fault) {
    fault = {};
    if (!script.empty()) {
        fault = script.front();
        script.pop_front();
    }
    if (fault.error != 0) {
        errno = fault.error;
        return false;
    }
    return true;
}
}  // namespace

int VirtualMouse::FeatureSend(int generation, const std::uint8_t* data, std::size_t length) {
    std::lock_guard lock(mutex_);
    CheckNoOverlapLocked("a request");
    if (!AliveLocked(generation)) {
        errno = ENODEV;
        return -1;
    }
    Fault fault;
    // Taken before the request is parsed, so a scripted failure leaves the pending request and the
    // unstored change as they were.
    if (!TakeFault(scenario_.sendFaults, fault)) return -1;
    // A new request ends whatever the previous one left pending.
    toStore_.reset();
    if (length == kCommandSize && data[0] == kCommandReport) {
        switch (data[1]) {
            case 0x02: pending_ = Pending::Version; break;
            case 0x12: pending_ = Pending::Config; break;
            case 0x13:
                ChangeLocked(Scenario::FactoryBlock());
                pending_ = Pending::Status;
                break;
            default: pending_ = Pending::None; break;
        }
    } else if (length == kConfigSize && data[0] == kConfigReport && data[1] == 0x11) {
        ConfigBlock written{};
        std::copy_n(data + kDataOffset, written.size(), written.begin());
        ChangeLocked(written);
        pending_ = Pending::Status;
    } else {
        errno = EPIPE;  // the firmware stalls on a report it does not know
        return -1;
    }
    // From here to a complete, final reply the exchange belongs to this thread, which
    // CheckNoOverlapLocked enforces.
    awaiting_ = std::this_thread::get_id();
    return static_cast<int>(length);
}

int VirtualMouse::FeatureGet(int generation, std::uint8_t* data, std::size_t length) {
    std::lock_guard lock(mutex_);
    CheckNoOverlapLocked("a reply read");
    if (!AliveLocked(generation)) {
        errno = ENODEV;
        return -1;
    }
    Fault fault;
    if (!TakeFault(scenario_.getFaults, fault)) return -1;
    const std::uint8_t id = data[0];
    std::vector<std::uint8_t> reply;
    if (id == kCommandReport) {
        reply.assign(kCommandSize, 0);
        reply[0] = kCommandReport;
        reply[1] = pending_ == Pending::None ? kStatusUnknownCommand : NextStatusLocked();
        // With scripted statuses 3 and 1, the first read keeps the change waiting and the second
        // stores it. A final status other than 1 drops it, leaving the old block in place.
        if (pending_ == Pending::Status && toStore_ && !IsBusy(reply[1])) {
            if (reply[1] == kStatusDone) scenario_.block = *toStore_;
            toStore_.reset();
        }
        if (pending_ == Pending::Version) {
            reply[kDataOffset] = 0x5A;  // reply bytes the tool does not interpret
            // Low byte first: version 0x0123 puts 0x23 at byte 17 and 0x01 at byte 18.
            reply[kDataOffset + 1] = static_cast<std::uint8_t>(scenario_.firmwareVersion & 0xFF);
            reply[kDataOffset + 2] = static_cast<std::uint8_t>(scenario_.firmwareVersion >> 8);
        }
    } else if (id == kConfigReport) {
        reply.assign(kConfigSize, 0);
        reply[0] = kConfigReport;
        reply[1] = pending_ == Pending::Config ? NextStatusLocked() : kStatusUnknownCommand;
        std::copy(scenario_.block.begin(), scenario_.block.end(), reply.begin() + kDataOffset);
    } else {
        errno = EPIPE;
        return -1;
    }
    std::size_t n = std::min(length, reply.size());
    if (fault.truncateTo != 0) n = std::min(n, fault.truncateTo);
    std::copy_n(reply.begin(), n, data);
    // A cut or busy reply leaves the claim standing, so the same thread has to read again;
    // pending_ stays set for that.
    if (n == reply.size() && !IsBusy(reply[1])) awaiting_ = {};
    return static_cast<int>(n);
}

// Waits in real time, not on the virtual clock. Returns 0 on timeout and -1 with EIO when the
// mouse goes away; a report longer than the buffer is cut and its rest is lost.
int VirtualMouse::ReadNotice(int generation, std::uint8_t* data, std::size_t length,
                             int timeoutMs) {
    std::unique_lock lock(mutex_);
    if (!AliveLocked(generation, false)) {
        errno = EIO;
        return -1;
    }
    // Two readers of the notice collection would take each other's reports.
    if (readersInside_++ != 0) {
        std::fprintf(stderr, "virtual mouse: two readers on the notice collection at once\n");
        std::abort();
    }
    // Gives the place back on each way out, still under the mutex, as leave is destroyed before
    // lock.
    struct Leave {
        int& n;
        ~Leave() { --n; }
    } leave{readersInside_};
    // The generation test catches an unplug and replug that both happen before the reader wakes,
    // when plugged_ is true again.
    const auto ready = [&] { return !notices_.empty() || !plugged_ || generation != generation_; };
    if (timeoutMs < 0)
        noticeArrived_.wait(lock, ready);
    else
        noticeArrived_.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready);
    if (!plugged_ || generation != generation_) {
        errno = EIO;
        return -1;
    }
    if (notices_.empty()) return 0;
    const std::vector<std::uint8_t> notice = notices_.front();
    notices_.pop_front();
    const std::size_t n = std::min(length, notice.size());
    std::copy_n(notice.begin(), n, data);
    return static_cast<int>(n);
}

namespace {
constexpr std::int64_t kSecondNs = 1'000'000'000;
// Where the configuration block keeps the polling-rate code (8000 / Hz).
unsigned RateOfBlock(const ConfigBlock& block) {
    MouseConfig config{};
    ParseConfigBlock(block, config);
    const unsigned code = config.pollingRate;
    // Code 4 gives 2000 Hz; a code outside the four, such as 3, counts as 8000.
    return code == 1 || code == 2 || code == 4 || code == 8 ? 8000 / code : 8000;
}
// What the link lets through: one report per frame (1 ms on full speed, 8 ms
// on low speed, 125 µs microframes above), at most one per endpoint interval.
unsigned LinkCarriesHz(const std::string& speedMbps, unsigned intervalUs) {
    const double mbps = std::strtod(speedMbps.c_str(), nullptr);
    // Speed 12 gives 1000. Speed 480 with a 250 µs interval gives the smaller of 8000 and 4000.
    // Text that is no number reads as 0 and lands on 125.
    unsigned hz = mbps < 2 ? 125 : mbps < 100 ? 1000 : 8000;
    if (intervalUs != 0) hz = std::min(hz, 1'000'000u / intervalUs);
    return hz;
}
std::int64_t NowNs() { return std::int64_t(ClockNowMs()) * 1'000'000; }
}  // namespace

unsigned VirtualMouse::MotionRateLocked() const {
    return std::min(RateOfBlock(scenario_.block),
                    LinkCarriesHz(scenario_.linkSpeedMbps, scenario_.linkIntervalUs));
}

unsigned VirtualMouse::MotionRateHz() const {
    std::lock_guard lock(mutex_);
    return MotionRateLocked();
}

// Catches up with the clock, however far it jumped. At 1000 Hz with the next report due at 5 ms
// and the clock at 7 ms, it handles those of 5, 6 and 7 ms and leaves the next at 8 ms. Stamps are
// the due times, not the time of the call.
void VirtualMouse::AdvanceMotionLocked(std::int64_t nowNs) {
    if (!moving_ || !plugged_) return;
    const std::int64_t period = kSecondNs / MotionRateLocked();
    bool any = false;
    for (; nextMotionNs_ <= nowNs; nextMotionNs_ += period) {
        ++motionIndex_;
        // Lost reports still use up an index and a period, so loseEvery 10 drops the 10th and 20th
        // and leaves gaps in the stamps. They are not in motionSent_, nor are reports with no
        // reader.
        if (scenario_.loseEvery != 0 && motionIndex_ % scenario_.loseEvery == 0) continue;
        if (motionReaders_ == 0) continue;
        ++motionSent_;
        // A small circle: buttons, x, y, as the standard mouse report has them.
        static constexpr std::int8_t kCircle[8][2] = {{3, 0}, {2, 2}, {0, 3}, {-2, 2},
                                                      {-3, 0}, {-2, -2}, {0, -3}, {2, -2}};
        // Each step is held for 64 reports: index 130 gives 130 / 64 % 8 = 2, the step {0, 3}, and
        // a circle takes 512.
        const auto& step = kCircle[motionIndex_ / 64 % 8];
        motion_.push_back({{0, std::uint8_t(step[0]), std::uint8_t(step[1])}, nextMotionNs_});
        any = true;
    }
    if (any) motionArrived_.notify_all();
}

void VirtualMouse::StartMoving() {
    std::lock_guard lock(mutex_);
    if (moving_ || !plugged_) return;
    moving_ = true;
    nextMotionNs_ = NowNs() + kSecondNs / MotionRateLocked();
}

void VirtualMouse::StopMoving() {
    std::lock_guard lock(mutex_);
    // Queues what fell due since the last advance, which would be lost once moving_ is false.
    AdvanceMotionLocked(NowNs());
    moving_ = false;
}

void VirtualMouse::AdvanceMotion() {
    std::lock_guard lock(mutex_);
    AdvanceMotionLocked(NowNs());
}

bool VirtualMouse::Moving() const {
    std::lock_guard lock(mutex_);
    return moving_;
}

std::uint64_t VirtualMouse::MotionSent() const {
    std::lock_guard lock(mutex_);
    return motionSent_;
}

std::size_t VirtualMouse::MotionQueued() const {
    std::lock_guard lock(mutex_);
    return motion_.size();
}

// The bound is real time. True means the queue is empty, which an unplug or the last reader's
// close also brings about; false means the bound passed first.
bool VirtualMouse::WaitMotionTaken(unsigned boundMs) const {
    std::unique_lock lock(mutex_);
    return motionTaken_.wait_for(lock, std::chrono::milliseconds(boundMs),
                                 [&] { return motion_.empty(); });
}

void VirtualMouse::MotionReaderOpened(int delta) {
    std::lock_guard lock(mutex_);
    motionReaders_ += delta;
    if (motionReaders_ == 0) {
        motion_.clear();
        motionTaken_.notify_all();
    }
}

// Does not count towards unplugAtCall, and unlike ReadNotice it has no check for a second reader.
// The stamp is written only when a report is returned.
int VirtualMouse::ReadMotion(int generation, std::uint8_t* data, std::size_t length,
                             int timeoutMs, std::int64_t* stampNs) {
    std::unique_lock lock(mutex_);
    const auto ready = [&] { return !motion_.empty() || !plugged_ || generation != generation_; };
    if (timeoutMs < 0)
        motionArrived_.wait(lock, ready);
    else
        motionArrived_.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready);
    if (!plugged_ || generation != generation_) {
        errno = EIO;
        return -1;
    }
    if (motion_.empty()) return 0;
    const Motion next = std::move(motion_.front());
    motion_.pop_front();
    if (motion_.empty()) motionTaken_.notify_all();
    const std::size_t n = std::min(length, next.report.size());
    std::copy_n(next.report.begin(), n, data);
    *stampNs = next.stampNs;
    return static_cast<int>(n);
}

// ---------------------------------------------------------------------------

namespace {
std::mutex worldMutex;  // guards mice and calls
std::vector<std::shared_ptr<VirtualMouse>> mice;
std::vector<CallRecord> calls;
World::CallHook callHook;  // set once before any call; called without worldMutex

std::mutex observerMutex;  // guards observers and nextObserverId; taken after a mouse's lock
std::map<int, World::NodeObserver> observers;
int nextObserverId = 1;
}  // namespace

int World::AddNodeObserver(NodeObserver observer) {
    std::lock_guard lock(observerMutex);
    observers.emplace(nextObserverId, std::move(observer));
    return nextObserverId++;
}

void World::RemoveNodeObserver(int id) {
    std::lock_guard lock(observerMutex);
    observers.erase(id);
}

void World::AnnounceNode(bool added, const std::string& sysfsPath) {
    // Held while calling, so that a removed observer is never called afterwards.
    std::lock_guard lock(observerMutex);
    // An observer must not add, remove or announce from inside this call, as observerMutex is not
    // recursive.
    for (const auto& [id, observer] : observers) observer(added, sysfsPath);
}

void World::Reset() {
    std::lock_guard lock(worldMutex);
    mice.clear();
    calls.clear();
}

VirtualMouse& World::AddMouse(Scenario scenario) {
    std::lock_guard lock(worldMutex);
    // The index is the list's size before the push, which gives each mouse its own block of node
    // numbers. The mouse is held by pointer, so the returned reference survives later growth of
    // the list.
    mice.push_back(std::make_shared<VirtualMouse>(std::move(scenario), int(mice.size())));
    return *mice.back();
}

std::vector<std::shared_ptr<VirtualMouse>> World::Mice() {
    std::lock_guard lock(worldMutex);
    return mice;
}

std::vector<CallRecord> World::Calls() {
    std::lock_guard lock(worldMutex);
    return calls;
}

void World::Record(CallRecord record) {
    // Runs before the record is appended, so a hook that reads Calls does not find it yet.
    if (callHook) callHook(record);
    std::lock_guard lock(worldMutex);
    calls.push_back(std::move(record));
}

void World::SetCallHook(CallHook hook) { callHook = std::move(hook); }

void World::ClearCalls() {
    std::lock_guard lock(worldMutex);
    calls.clear();
}

std::vector<CallRecord> CallsOf(Op op) {
    std::vector<CallRecord> out;
    // Calls returns a copy, so moving its records out leaves the log untouched.
    for (CallRecord& c : World::Calls())
        if (c.op == op) out.push_back(std::move(c));
    return out;
}

}  // namespace sim
