#include "menu/hintLoading.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

namespace {

constexpr float kHintSeconds = 3;

}  // namespace

engine::Sequence hintLoading::ShowHints() {
  using namespace engine;
  for (;;) {
    const int index = isLinear ? hintsIndex + 1 : Random::Range(0, int(hints.size()));
    if (Time::timeScale() != 0) {
      co_await WaitForSeconds{kHintSeconds};
    } else {
      co_await WaitForSecondsRealtime{kHintSeconds};
    }
    if (index >= 0 && index < int(hints.size())) {
      hintsIndex = index;
      if (Text* text = hint_text ? hint_text->GetComponent<Text>() : nullptr) {
        text->text = hints[size_t(index)];
      }
    } else {
      hintsIndex = -1;
    }
  }
}
