#include "menu/AutoType.h"

#include <cstddef>

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace {

constexpr float kSecondsPerCharacter = 0.03f;

// The length of the UTF-8 character starting at `at`: a letter is never split in two.
size_t CharacterLength(const std::string& s, size_t at) {
  size_t end = at + 1;
  while (end < s.size() && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) ++end;
  return end - at;
}

}  // namespace

void AutoType::OnEnable() {
  if (!txt) txt = gameObject()->GetComponent<engine::Text>();
  if (txt) txt->text.clear();
  StopCoroutine(typing_);
  typing_ = StartCoroutine(TypeText());
}

void AutoType::OnDisable() {
  StopCoroutine(typing_);
  typing_ = {};
  if (txt) txt->text.clear();
}

engine::Sequence AutoType::TypeText() {
  if (txt) txt->text.clear();
  engine::GameObject* self = gameObject();
  co_await engine::WaitUntil{[self] { return self->activeInHierarchy(); }};
  for (size_t at = 0; at < story.size();) {
    const size_t length = CharacterLength(story, at);
    if (txt) txt->text += story.substr(at, length);
    at += length;
    co_await engine::WaitForSecondsRealtime{kSecondsPerCharacter};
  }
}
