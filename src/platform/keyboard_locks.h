// The lights of the keyboard, which Qt does not report.
#pragma once

enum class KeyboardLock { Caps, Num, Scroll };

// Asks the X server each time. False on any other display system.
bool IsLockOn(KeyboardLock lock);
