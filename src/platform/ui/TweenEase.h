#pragma once

namespace engine {

/// How a tween's progress maps to its value.
enum class Ease {
  Linear,
  InQuad,
  OutQuad,  // the default: fast start, gentle stop
  InOutQuad,
  OutBack,     // overshoots a little, then settles
  OutElastic,  // springs past the end and rings down
};

/// The eased value of progress `t` (0..1); every ease gives 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

}  // namespace engine
