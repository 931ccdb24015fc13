// The configuration window's presence on a mouse, seen by every process that
// can open the mouse's node: root through sudo, another login, a timer. The
// window holds a shared lock on the node (an open-file-description lock, which
// never meets the flock of a transaction) for as long as it has the mouse
// open; brevinctl tests for it before it writes. A lock file in a user's
// runtime folder would be seen by that user's session only.
#pragma once

#include <string>

class WindowPresence {
public:
    WindowPresence() = default;
    ~WindowPresence();
    WindowPresence(const WindowPresence&) = delete;
    WindowPresence& operator=(const WindowPresence&) = delete;

    // Marks the mouse at `path` (dropping an earlier mark). Returns false when
    // the node cannot be opened or locked; nothing is marked then.
    bool Hold(const std::string& path);
    void Drop();

private:
    int fd_ = -1;  // the node, open while marked
};

// True when a window marks the mouse at `path` now (in any process, this one
// included through another WindowPresence).
bool WindowPresentOn(const std::string& path);
