#include "platform/device/Application.h"

namespace engine {
namespace {

bool quitAsked = false;

}  // namespace

void Application::Quit() {
  quitAsked = true;
}

bool Application::quitRequested() {
  return quitAsked;
}

void Application::ClearQuitRequest() {
  quitAsked = false;
}

}  // namespace engine
