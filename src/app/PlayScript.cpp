#include "app/PlayScript.h"

#include <SDL2/SDL_keyboard.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace {

constexpr struct {
  const char* name;
  PlayVerb verb;
} kVerbs[] = {{"press", PlayVerb::Press}, {"key", PlayVerb::Key},
              {"click", PlayVerb::Click}, {"shot", PlayVerb::Shot},
              {"texts", PlayVerb::Texts}, {"buttons", PlayVerb::Buttons},
              {"quit", PlayVerb::Quit}};

// The largest script read: far more steps than any test or demo needs.
constexpr std::streamoff kMostScriptBytes = 1 << 20;

std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream in{std::string(line)};
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

bool ParseNumber(const std::string& text, double& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return !text.empty() && ec == std::errc{} && end == text.data() + text.size() &&
         std::isfinite(out);
}

bool ParseInt(const std::string& text, int& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return !text.empty() && ec == std::errc{} && end == text.data() + text.size();
}

// Fills `step` from the words after the time; returns what is wrong, or empty.
std::string ParseArgs(PlayStep& step, const std::vector<std::string>& w) {
  const size_t args = w.size() - 2;
  switch (step.verb) {
    case PlayVerb::Press: {
      if (args < 1 || args > 2) return "press needs a handler name and at most one argument";
      step.handler = w[2];
      if (args == 1) return {};
      int n = 0;
      if (w[3] == "true" || w[3] == "false") {
        step.arg = w[3] == "true";
      } else if (ParseInt(w[3], n)) {
        step.arg = n;
      } else {
        return "press's argument must be a whole number, true or false, not '" + w[3] + "'";
      }
      return {};
    }
    case PlayVerb::Key: {
      if (args < 2) return "key needs a key name and down, up or tap";
      const std::string& move = w.back();
      if (move == "down") {
        step.keyMove = KeyMove::Down;
      } else if (move == "up") {
        step.keyMove = KeyMove::Up;
      } else if (move == "tap") {
        step.keyMove = KeyMove::Tap;
      } else {
        return "key needs down, up or tap last, not '" + move + "'";
      }
      // Key names may hold spaces ("Right Shift").
      for (size_t i = 2; i + 1 < w.size(); ++i) step.keyName += (i > 2 ? " " : "") + w[i];
      step.scancode = SDL_GetScancodeFromName(step.keyName.c_str());
      if (step.scancode == SDL_SCANCODE_UNKNOWN) return "no key is named '" + step.keyName + "'";
      return {};
    }
    case PlayVerb::Click: {
      double x = 0, y = 0;
      if (args != 2 || !ParseNumber(w[2], x) || !ParseNumber(w[3], y))
        return "click needs two numbers, X and Y";
      if (x < 0 || x >= kScriptWidth || y < 0 || y >= kScriptHeight)
        return "click needs a point of the 1280x720 window";
      step.x = float(x);
      step.y = float(y);
      return {};
    }
    case PlayVerb::Shot:
      if (args != 1) return "shot needs one file name (without spaces)";
      step.file = w[2];
      return {};
    case PlayVerb::Texts:
    case PlayVerb::Buttons:
    case PlayVerb::Quit:
      if (args != 0) return std::string(PlayVerbName(step.verb)) + " takes nothing more";
      return {};
  }
  return {};
}

}  // namespace

const char* PlayVerbName(PlayVerb verb) {
  for (const auto& v : kVerbs) {
    if (v.verb == verb) return v.name;
  }
  return "?";
}

PlayScriptResult ParsePlayScript(std::string_view text, const std::string& fileName) {
  PlayScriptResult result;
  int lineNumber = 0;
  double last = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++lineNumber;
    std::vector<std::string> w = Words(line);
    if (w.empty() || w[0][0] == '#') continue;
    auto fail = [&](const std::string& why) {
      result.steps.clear();
      result.error = fileName + ":" + std::to_string(lineNumber) + ": " + why;
      return result;
    };
    PlayStep step;
    step.line = lineNumber;
    if (!ParseNumber(w[0], step.seconds) || step.seconds < 0)
      return fail("a step starts with its time, seconds of 0 or more, not '" + w[0] + "'");
    if (step.seconds < last)
      return fail("the time goes back (" + w[0] + " after " + std::to_string(last) + ")");
    last = step.seconds;
    if (w.size() < 2) return fail("a step needs a verb after its time");
    bool known = false;
    for (const auto& v : kVerbs) {
      if (w[1] == v.name) {
        step.verb = v.verb;
        known = true;
      }
    }
    if (!known)
      return fail("unknown verb '" + w[1] + "' (press, key, click, shot, texts, buttons, quit)");
    if (std::string why = ParseArgs(step, w); !why.empty()) return fail(why);
    result.steps.push_back(std::move(step));
  }
  return result;
}

PlayScriptResult LoadPlayScript(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {{}, "cannot read the play script '" + path + "'"};
  in.seekg(0, std::ios::end);
  std::streamoff size = in.tellg();
  if (size < 0 || size > kMostScriptBytes)
    return {{}, "the play script '" + path + "' is not a text file of at most 1 MB"};
  in.seekg(0);
  std::string text(size_t(size), '\0');
  in.read(text.data(), size);
  if (!in) return {{}, "cannot read the play script '" + path + "'"};
  return ParsePlayScript(text, path);
}
