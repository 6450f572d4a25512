#include "menu/hintLoading.h"

#include "menu/AutoType.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

namespace {

constexpr float kHintSeconds = 3;

}  // namespace

void hintLoading::ShowHint(const std::string& hint) {
  if (!hint_text) return;
  // A typed hint types the new one from its first letter.
  if (auto* typist = hint_text->GetComponent<AutoType>()) {
    typist->story = hint;
    typist->SetEnabled(false);
    typist->SetEnabled(true);
  } else if (auto* text = hint_text->GetComponent<engine::Text>()) {
    text->text = hint;
  }
}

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
      ShowHint(hints[size_t(index)]);
    } else {
      hintsIndex = -1;
    }
  }
}
