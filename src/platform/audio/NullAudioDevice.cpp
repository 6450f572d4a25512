#include "platform/audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr int kChunkFrames = 1024;
}

NullAudioDevice::NullAudioDevice(Mixer& mixer) : mixer(mixer) {
  mixer.SetPlayObserver([this](const AudioClip& clip, const VoiceSettings& settings) {
    played.push_back({clip.name, settings.volume, settings.pitch, settings.loop, Time()});
    if (played.size() > kRecorded) played.pop_front();
  });
}

NullAudioDevice::~NullAudioDevice() {
  mixer.SetPlayObserver(nullptr);
}

void NullAudioDevice::Advance(double elapsed) {
  if (!(elapsed > 0.0)) return;
  seconds += elapsed;
  // Frames are counted from the running total so rounding never drifts.
  const auto due = std::int64_t(std::llround(seconds * mixer.OutputRate()));
  while (mixedFrames < due) {
    const int frames = int(std::min<std::int64_t>(due - mixedFrames, kChunkFrames));
    mixer.Skip(frames);  // nobody hears it: the voices move on without their sound
    mixedFrames += frames;
  }
}

}  // namespace engine
