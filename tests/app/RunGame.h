#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

/// Runs the game binary with arguments (shell-quoted by the caller), returning stdout and status.
struct GameRun {
  std::string out;
  int status = -1;
};

/// `withErrors` keeps the error output, after the output.
inline GameRun RunGame(const std::string& args, bool withErrors = false) {
  GameRun run;
  std::string command =
      std::string(RIDGEFLIP_BINARY) + " " + args + (withErrors ? " 2>&1" : " 2>/dev/null");
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer;
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
  int raw = pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}
