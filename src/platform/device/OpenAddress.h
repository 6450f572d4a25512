#pragma once

#include <span>
#include <string>
#include <string_view>

namespace engine {

/// Opens a web or store address in the desktop's browser, only when it is one of `allowed` (the
/// addresses the game is configured with) and an http or https address. The browser is started
/// with `xdg-open` through exec, the address as its one argument: no shell ever sees it.
/// Returns whether it was started; the reason goes to the log otherwise.
bool OpenAddress(std::string_view address, std::span<const std::string> allowed);

}  // namespace engine
