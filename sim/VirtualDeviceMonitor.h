// The device monitor of tests and the demo: the virtual mice's plug and unplug,
// and any node a test announces, reach the window as udev events would.
#pragma once

namespace sim {

// While true, every DeviceMonitor::Start fails, as when the system refuses a monitor.
void RefuseDeviceMonitors(bool refuse);

}  // namespace sim
