#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/audio/AudioChannel.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/audio/SoundBank.h"

namespace engine {
namespace {

SoundBank& Bank() {
  static SoundBank bank;
  return bank;
}

// Per channel: the largest step between neighbouring frames inside the clip, and the step
// from the last frame back to the first.
struct Steps {
  float inside = 0.0f;
  float seam = 0.0f;
};

Steps LargestSteps(const AudioClip& clip) {
  Steps steps;
  const int n = clip.Frames(), ch = clip.channels;
  for (int c = 0; c < ch; ++c) {
    for (int i = 1; i < n; ++i) {
      steps.inside = std::max(steps.inside,
                              std::abs(clip.Sample(std::size_t(i * ch + c)) - clip.Sample(std::size_t((i - 1) * ch + c))));
    }
    steps.seam = std::max(steps.seam, std::abs(clip.Sample(std::size_t(c)) - clip.Sample(std::size_t((n - 1) * ch + c))));
  }
  return steps;
}

const char* const kNames[] = {"engine",    "ignition",   "coin",         "checkpoint", "fuel",
                              "hit",       "bone-crack", "bone-crack-2", "fire",       "thunder",
                              "thunder-2", "rain",       "cheer",        "cheer-2",    "star",
                              "tick",      "button",     "clap",         "explosion",  "plank",
                              "music-1",   "music-2",    "ambience"};

TEST(SoundBank, NamesEveryClipTheGamePlays) {
  EXPECT_EQ(Bank().Names().size(), std::size(kNames));
  EXPECT_EQ(Bank().Get("no such clip"), nullptr);
}

// One clip per case, so each builds only its own clip.
class SoundBankClip : public testing::TestWithParam<const char*> {};

TEST_P(SoundBankClip, IsAudibleInRangeAndEndsOrLoopsCleanly) {
  const std::string name = GetParam();
  auto clip = Bank().Get(name);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name, name);
  EXPECT_EQ(Bank().Get(name), clip) << "built once";
  float peak = 0.0f;
  double sum = 0.0;
  for (std::size_t i = 0; i < clip->samples.size(); ++i) {
    const float s = clip->Sample(i);
    peak = std::max(peak, std::abs(s));
    sum += s;
  }
  EXPECT_LT(std::abs(sum / double(clip->samples.size())), 0.01) << "an offset from zero";
  EXPECT_LE(peak, 0.95f);
  EXPECT_GE(peak, 0.3f);
  const bool loops = name == "engine" || name == "fire" || name == "rain" || name == "ambience" ||
                     name.starts_with("music");
  if (loops) {
    EXPECT_LE(LargestSteps(*clip).seam, LargestSteps(*clip).inside) << "a click where it joins";
    EXPECT_GE(clip->Length(), 0.9);
  } else {
    const int last = clip->Frames() - 1;
    EXPECT_LT(std::abs(clip->Sample(std::size_t(last * clip->channels))), 0.01f);
  }
  // Headless voices must end when the heard ones do.
  SoundBank silent(true);
  auto quiet = silent.Get(name);
  ASSERT_NE(quiet, nullptr);
  EXPECT_EQ(quiet->channels, clip->channels);
  EXPECT_EQ(quiet->sampleRate, clip->sampleRate);
  EXPECT_EQ(quiet->Frames(), clip->Frames());
  EXPECT_TRUE(quiet->Silent()) << "a headless clip holds no samples";
  EXPECT_EQ(quiet->Length(), clip->Length());
}

INSTANTIATE_TEST_SUITE_P(AllClips, SoundBankClip, testing::ValuesIn(kNames),
                         [](const testing::TestParamInfo<const char*>& info) {
                           std::string id = info.param;
                           std::replace(id.begin(), id.end(), '-', '_');
                           return id;
                         });

TEST(SoundBank, MusicLoopsAreWholeBars) {
  for (const char* name : {"music-1", "music-2"}) {
    const AudioClip& clip = *Bank().Get(name);
    EXPECT_EQ(clip.channels, 2);
    EXPECT_GT(clip.Length(), 10.0);
    EXPECT_EQ(clip.Frames() % 128, 0) << "eight bars of sixteen steps";
  }
}

TEST(AudioSystem, HeadlessOpensNoDeviceAndRunsOnTheVirtualClock) {
  ASSERT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  {
    AudioSystem audio(true);
    EXPECT_EQ(AudioSystem::Current(), &audio);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    auto* device = dynamic_cast<NullAudioDevice*>(&audio.Device());
    ASSERT_NE(device, nullptr);
    AudioChannel channel(&audio.GetMixer());
    channel.PlayOneShot(audio.Sounds().Get("tick"));
    EXPECT_TRUE(channel.IsPlaying());
    audio.Update(0.1);
    EXPECT_FALSE(channel.IsPlaying());
    ASSERT_EQ(device->Played().size(), 1u);
    EXPECT_EQ(device->Played()[0].clip, "tick");
  }
  EXPECT_EQ(AudioSystem::Current(), nullptr);
}

TEST(SdlAudioDevice, PullsFromTheMixerOnItsOwnThread) {
  // Only SDL's dummy driver: tests never reach a sound card.
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  if (!driver || std::string(driver) != "dummy") GTEST_SKIP() << "needs SDL_AUDIODRIVER=dummy";
  Mixer mixer;
  auto device = SdlAudioDevice::Open();
  ASSERT_NE(device, nullptr);
  device->Start(mixer);
  AudioChannel channel(&mixer);
  channel.PlayOneShot(Bank().Get("tick"));
  for (int i = 0; i < 500 && channel.IsPlaying(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_FALSE(channel.IsPlaying());
  device.reset();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

}  // namespace
}  // namespace engine
