#include "platform/FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <system_error>
#include <thread>

namespace platform {
namespace {

// Joined by the first FinishFontConfigWarmUp, or at exit if a run ends before
// it uses a font (a second instance, for one).
std::jthread warmUp;
bool started = false;

}  // namespace

void StartFontConfigWarmUp() {
    if (started) return;
    started = true;
    try {
        warmUp = std::jthread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread: Qt loads the configuration itself when it needs it.
    }
}

void FinishFontConfigWarmUp() {
    if (warmUp.joinable()) warmUp.join();
}

}  // namespace platform
