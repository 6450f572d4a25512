#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// A sound held in memory: 16-bit samples, interleaved when stereo. Sounds are made in floats
/// and kept in half the room: 16 bits are the sound card's own depth, so nothing heard is lost.
struct AudioClip {
  /// The value of a stored sample at full scale.
  static constexpr float kFullScale = 32767.0f;

  /// Name the clip is found by and shows up as in play records.
  std::string name;
  /// Sample frames per second.
  int sampleRate = 44100;
  /// 1 (mono) or 2 (stereo).
  int channels = 1;
  /// Frames × channels samples, -1..1 stored as -32767..32767; none in a silent clip.
  std::vector<std::int16_t> samples;
  /// Length in frames of a silent clip, which holds no samples: it costs nothing to build and
  /// is only ever played where nobody listens.
  int silentFrames = 0;

  /// A sample in -1..1 as stored: rounded to the nearest step, clamped to full scale.
  static std::int16_t Stored(float value) {
    return std::int16_t(std::lround(std::clamp(value, -1.0f, 1.0f) * kFullScale));
  }
  /// Sample `i` back in -1..1.
  float Sample(std::size_t i) const { return float(samples[i]) / kFullScale; }
  /// Keeps `values` (-1..1, louder ones clamped) as the clip's samples.
  void SetSamples(const std::vector<float>& values) {
    samples.resize(values.size());
    std::transform(values.begin(), values.end(), samples.begin(), Stored);
  }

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
