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
  /// Frames × channels samples in -1..1; none in a silent clip.
  std::vector<float> samples;
  /// Length in frames of a silent clip, which holds no samples: it costs nothing to build and
  /// is only ever played where nobody listens.
  int silentFrames = 0;

  /// Number of sample frames.
  int Frames() const {
    if (channels <= 0) return 0;
    return samples.empty() ? silentFrames : int(samples.size()) / channels;
  }
  /// True when it holds no samples (its sound is silence).
  bool Silent() const { return samples.empty(); }
  /// Duration in seconds at pitch 1.
  double Length() const { return sampleRate > 0 ? double(Frames()) / sampleRate : 0.0; }
};

}  // namespace engine
