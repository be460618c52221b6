#pragma once
// An X server of the test binary's own (Xvfb), for what only a real display
// shows: what a window really painted, read back from the server. Started
// before the application exists, it points DISPLAY and the xcb platform at
// itself; it stops when the binary ends.
#include <string>

namespace quarion::test {

// Starts the server once; false, with the reason, when it cannot start.
bool StartVirtualDisplay(std::string& error);

} // namespace quarion::test
