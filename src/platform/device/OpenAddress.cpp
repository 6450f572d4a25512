#include "platform/device/OpenAddress.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

#include "platform/core/Log.h"

extern char** environ;

namespace engine {

bool OpenAddress(std::string_view address, std::span<const std::string> allowed) {
  std::string text(address);
  if (std::find(allowed.begin(), allowed.end(), text) == allowed.end()) {
    Log::Line("not opening " + text + ": it is not one of the game's addresses");
    return false;
  }
  if (text.rfind("https://", 0) != 0 && text.rfind("http://", 0) != 0) {
    Log::Line("not opening " + text + ": only web addresses are opened");
    return false;
  }
  std::string program = "xdg-open";
  char* argv[] = {program.data(), text.data(), nullptr};
  pid_t pid = 0;
  if (int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
      error != 0) {
    Log::Line("cannot start xdg-open for " + text);
    return false;
  }
  // Reap it in the background so no zombie is left; the game doesn't wait for the browser.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return true;
}

}  // namespace engine
