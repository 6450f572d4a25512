// A play script as --play reads it, and what a good one promises the runner.
#include <cmath>
#include <cstdlib>

#include "FuzzInput.h"
#include "app/PlayScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzFolder folder;
  const std::string path = folder.Put("demo.play", data, size).string();
  PlayScriptResult result = LoadPlayScript(path);
  if (!result.error.empty()) {
    // A refused script runs nothing, and its message names the file.
    if (!result.steps.empty() || result.error.find(path) == std::string::npos) abort();
    return 0;
  }
  int line = 0;
  double seconds = 0;
  for (const PlayStep& step : result.steps) {
    // Steps in the file's order, their times finite and never going back.
    if (step.line <= line || !std::isfinite(step.seconds) || step.seconds < seconds) abort();
    line = step.line;
    seconds = step.seconds;
    if (step.verb == PlayVerb::Press && step.handler.empty()) abort();
    if (step.verb == PlayVerb::Key && step.scancode == 0) abort();
    if (step.verb == PlayVerb::Click &&
        (step.x < 0 || step.x >= kScriptWidth || step.y < 0 || step.y >= kScriptHeight))
      abort();
    if (step.verb == PlayVerb::Shot && step.file.empty()) abort();
  }
  return 0;
}
