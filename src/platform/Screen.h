// What the operating system says about the desktop's screen.
#pragma once

namespace platform {

constexpr int designDpi = 96;

/// The primary screen's logical dots per inch; designDpi while there is no screen.
int desktopLogicalDpi();

} // namespace platform
