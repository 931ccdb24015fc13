// Fontconfig reads its whole configuration, dozens of XML files, the first time
// anything asks it about fonts: at start-up that is as long as building the
// window. A thread can do it while QApplication starts up.
#pragma once

namespace platform {

// Starts loading fontconfig's configuration on a thread of its own; call it
// first thing in main(). Later calls do nothing.
void StartFontConfigWarmUp();

// Waits for that load, if one was started. Called before Qt's font database
// is first used, so that Qt finds fontconfig ready instead of loading it a
// second time alongside.
void FinishFontConfigWarmUp();

}  // namespace platform
