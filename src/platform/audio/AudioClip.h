#pragma once

#include <string>
#include <vector>

namespace engine {

/// A sound held in memory: 32-bit float samples, interleaved when stereo.
struct AudioClip {
  /// Name the clip is found by and shows up as in play records.
  std::string name;
  /// Sample frames per second.
  int sampleRate = 44100;
  /// 1 (mono) or 2 (stereo).
  int channels = 1;
  /// Frames × channels samples in -1..1.
  std::vector<float> samples;

  /// Number of sample frames.
  int Frames() const { return channels > 0 ? int(samples.size()) / channels : 0; }
  /// Duration in seconds at pitch 1.
  double Length() const { return sampleRate > 0 ? double(Frames()) / sampleRate : 0.0; }
};

}  // namespace engine
