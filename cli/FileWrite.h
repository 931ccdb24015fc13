// Replacing a file whole, as the window's Save does: never half a file, never
// a link or a device replaced by surprise.
#pragma once

#include <string>
#include <string_view>

namespace brevinctl {

// Writes `bytes` as the file at `path`. A symbolic link is followed and its
// target replaced; an existing file keeps its mode (and, for root, its owner);
// a new one gets 0666 less the umask. The bytes go to a new temporary file
// beside the target (O_EXCL, a name no other writer uses), are synced, and the
// temporary file is renamed over the target. A directory, device, FIFO or
// socket at the target is refused and left as it is. Returns an empty string,
// or why nothing was written.
std::string ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace brevinctl
