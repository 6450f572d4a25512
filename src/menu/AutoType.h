#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace engine {
class Text;
}

/// Types `story` into a text one character at a time, 0.03 s of real time apart (so it types on
/// a paused screen too). Each enable starts again from the first character; a disable stops the
/// typing and clears the text.
class AutoType final : public engine::Behaviour {
 public:
  /// The text typed into; none: the text on the same object.
  engine::Text* txt = nullptr;
  std::string story;

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Sequence TypeText();
  engine::SequenceHandle typing_;
};
