#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Mixer.h"

namespace engine {
namespace {

// Clips keep 16-bit samples: a few of their steps apart is the same sound.
constexpr float kStored = 3.0f / AudioClip::kFullScale;

// At 1000 frames per second a ramp clip sample i holds i / 1000, so the output shows exactly
// which clip position each output frame came from.
constexpr int kRate = 1000;

std::shared_ptr<const AudioClip> Ramp(int frames, int rate = kRate) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "ramp";
  clip->sampleRate = rate;
  std::vector<float> values;
  for (int i = 0; i < frames; ++i) values.push_back(float(i) / 1000.0f);
  clip->SetSamples(values);
  return clip;
}

std::vector<float> Left(Mixer& mixer, int frames) {
  std::vector<float> stereo(std::size_t(frames) * 2);
  mixer.Mix(stereo.data(), frames);
  std::vector<float> left;
  for (int i = 0; i < frames; ++i) left.push_back(stereo[std::size_t(i) * 2]);
  return left;
}

int FramesUntilSilent(Mixer& mixer, VoiceId id) {
  int frames = 0;
  float out[2];
  while (mixer.IsPlaying(id) && frames < 100000) {
    mixer.Mix(out, 1);
    ++frames;
  }
  return frames;
}

// Block sizes: small uneven ones, and a frame's worth at a device rate, in which a short loop
// wraps many times and a one-shot ends inside one block.
class SkippingAsMixing : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(SkippingAsMixing, MovesTheVoicesExactlyAsMixingDoes) {
  const auto [firstBlock, growth] = GetParam();
  Mixer mixed(kRate), skipped(kRate);
  std::vector<VoiceId> voices[2];
  for (int m = 0; m < 2; ++m) {
    Mixer& mixer = m == 0 ? mixed : skipped;
    voices[m].push_back(mixer.Play(Ramp(300), {1.0f, 1.3f, false}));  // ends on its own
    voices[m].push_back(mixer.Play(Ramp(257), {0.5f, 0.7f, true}));   // loops on
    voices[m].push_back(mixer.Play(Ramp(900), {0.8f, 1.0f, false}));  // stopped below
    voices[m].push_back(mixer.Play(Ramp(31), {1.0f, 2.9f, true}));    // wraps often
    voices[m].push_back(mixer.Play(Ramp(40), {1.0f, 0.0f, false}));   // held still
  }
  std::vector<float> out(2 * 2000);
  for (int chunk = 0; chunk < 20; ++chunk) {
    if (chunk == 3) {
      mixed.Stop(voices[0][2]);
      skipped.Stop(voices[1][2]);
    }
    if (chunk == 5) {
      mixed.SetVolume(voices[0][1], 0.1f);
      skipped.SetVolume(voices[1][1], 0.1f);
    }
    const int frames = firstBlock + chunk * growth;
    mixed.Mix(out.data(), frames);
    skipped.Skip(frames);
    for (size_t v = 0; v < voices[0].size(); ++v) {
      EXPECT_EQ(mixed.IsPlaying(voices[0][v]), skipped.IsPlaying(voices[1][v])) << chunk;
      EXPECT_EQ(mixed.PlaybackTime(voices[0][v]), skipped.PlaybackTime(voices[1][v])) << chunk;
    }
  }
  EXPECT_FALSE(skipped.IsPlaying(voices[1][0]));
  EXPECT_TRUE(skipped.IsPlaying(voices[1][1]));
  EXPECT_FALSE(skipped.IsPlaying(voices[1][2]));
  EXPECT_TRUE(skipped.IsPlaying(voices[1][3]));
  EXPECT_TRUE(skipped.IsPlaying(voices[1][4]));
}

INSTANTIATE_TEST_SUITE_P(Mixer, SkippingAsMixing,
                         ::testing::Values(std::pair{7, 3}, std::pair{800, 0},
                                           std::pair{1999, -97}),
                         [](const auto& info) {
                           const int growth = info.param.second;
                           return "first" + std::to_string(info.param.first) + "Growing" +
                                  (growth < 0 ? "Minus" : "") + std::to_string(std::abs(growth));
                         });

TEST(Mixer, SilentClipPlaysAsLongAsItsLengthAndMixesAsSilence) {
  auto silent = std::make_shared<AudioClip>();
  silent->name = "silent";
  silent->sampleRate = kRate;
  silent->silentFrames = 300;
  Mixer mixer(kRate);
  const VoiceId quiet = mixer.Play(silent, {1.0f, 1.3f, false});
  const VoiceId heard = mixer.Play(Ramp(300), {1.0f, 1.3f, false});
  ASSERT_TRUE(quiet.Valid());
  std::vector<float> out(2 * 50);
  while (mixer.IsPlaying(heard)) {
    mixer.Mix(out.data(), 50);
    EXPECT_EQ(mixer.IsPlaying(quiet), mixer.IsPlaying(heard));
    EXPECT_EQ(mixer.PlaybackTime(quiet), mixer.PlaybackTime(heard));
  }
  mixer.Stop(heard);
  const VoiceId looping = mixer.Play(silent, {1.0f, 1.0f, true});
  mixer.Mix(out.data(), 50);
  EXPECT_TRUE(mixer.IsPlaying(looping));
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0.0f; }));
}

struct PitchCase {
  float pitch;
  int clipRate;
  int expectedFrames;  // output frames until a 1000-frame clip ends
  float sampleAt10;    // what output frame 10 holds
};

TEST(Mixer, PitchAndClipRateSetThePlaybackRate) {
  const PitchCase cases[] = {
      {1.0f, kRate, 1000, 0.010f},
      {2.0f, kRate, 500, 0.020f},       // twice as fast: ends at half the frames
      {0.5f, kRate, 2000, 0.005f},      // half speed, halfway samples interpolated
      {1.0f, kRate / 2, 2000, 0.005f},  // a 500 Hz clip on a 1000 Hz output
      {3.0f, kRate, 334, 0.030f},
  };
  for (const PitchCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << ", clip rate " << c.clipRate);
    Mixer mixer(kRate);
    VoiceId id = mixer.Play(Ramp(1000, c.clipRate), {1.0f, c.pitch, false});
    std::vector<float> head = Left(mixer, 11);
    EXPECT_NEAR(head[10], c.sampleAt10, kStored);
    EXPECT_EQ(11 + FramesUntilSilent(mixer, id), c.expectedFrames);
  }
}

TEST(Mixer, PitchChangesWhilePlaying) {
  Mixer mixer(kRate);
  VoiceId id = mixer.Play(Ramp(1000), {});
  Left(mixer, 100);
  mixer.SetPitch(id, 2.0f);
  EXPECT_NEAR(Left(mixer, 1)[0], 0.100f, kStored);
  EXPECT_NEAR(Left(mixer, 1)[0], 0.102f, kStored);
  EXPECT_NEAR(mixer.PlaybackTime(id), 0.104, 1e-9);
}

TEST(Mixer, VolumeAndMasterVolumeScaleSamples) {
  Mixer full(kRate), half(kRate), master(kRate);
  full.Play(Ramp(1000), {1.0f, 1.0f, false});
  half.Play(Ramp(1000), {0.5f, 1.0f, false});
  master.Play(Ramp(1000), {1.0f, 1.0f, false});
  master.SetMasterVolume(0.5f);
  std::vector<float> a = Left(full, 200), b = Left(half, 200), m = Left(master, 200);
  for (int i = 0; i < 200; ++i) EXPECT_FLOAT_EQ(b[i], 0.5f * a[i]) << i;
  // The master volume glides down over a few milliseconds rather than stepping.
  EXPECT_GT(m[1], 0.5f * a[1]);
  for (int i = 10; i < 200; ++i) EXPECT_FLOAT_EQ(m[i], 0.5f * a[i]) << i;
  master.SetMasterVolume(0.0f);
  std::vector<float> silent = Left(master, 50);
  EXPECT_FLOAT_EQ(silent.back(), 0.0f);
  EXPECT_FLOAT_EQ(master.MasterVolume(), 0.0f);
}

TEST(Mixer, VolumeChangeGlidesToItsTarget) {
  Mixer mixer(48000);
  auto dc = std::make_shared<AudioClip>();
  dc->sampleRate = 48000;
  dc->SetSamples(std::vector<float>(48000, 0.5f));
  VoiceId id = mixer.Play(dc, {1.0f, 1.0f, true});
  Left(mixer, 10);
  mixer.SetVolume(id, 0.0f);
  std::vector<float> out = Left(mixer, 480);
  EXPECT_GT(out[0], 0.45f);           // no jump
  EXPECT_FLOAT_EQ(out.back(), 0.0f);  // there within 10 ms
  for (int i = 1; i < 480; ++i) EXPECT_LE(out[i], out[i - 1]);
}

TEST(Mixer, OneShotsOfOneClipOverlapAndSum) {
  Mixer mixer(kRate);
  auto clip = Ramp(1000);
  mixer.Play(clip, {});
  Left(mixer, 100);
  mixer.Play(clip, {});
  std::vector<float> out = Left(mixer, 1);
  EXPECT_NEAR(out[0], 0.100f + 0.000f, kStored);
  out = Left(mixer, 1);
  EXPECT_NEAR(out[0], 0.101f + 0.001f, kStored);
  EXPECT_EQ(mixer.PlayingVoices(), 2);
}

TEST(Mixer, LoopingWrapsToTheStart) {
  Mixer mixer(kRate);
  VoiceId id = mixer.Play(Ramp(100), {1.0f, 1.0f, true});
  std::vector<float> out = Left(mixer, 250);
  for (int i = 0; i < 250; ++i) EXPECT_NEAR(out[i], float(i % 100) / 1000.0f, kStored) << i;
  EXPECT_TRUE(mixer.IsPlaying(id));
  EXPECT_NEAR(mixer.PlaybackTime(id), 0.050, 1e-9);
  mixer.SetLoop(id, false);
  EXPECT_EQ(FramesUntilSilent(mixer, id), 50);
}

TEST(Mixer, StopFadesOutInsteadOfCutting) {
  Mixer mixer(48000);
  auto dc = std::make_shared<AudioClip>();
  dc->sampleRate = 48000;
  dc->SetSamples(std::vector<float>(48000, 0.5f));
  VoiceId id = mixer.Play(dc, {1.0f, 1.0f, true});
  Left(mixer, 10);
  mixer.Stop(id);
  EXPECT_FALSE(mixer.IsPlaying(id));
  std::vector<float> out = Left(mixer, 480);
  EXPECT_GT(out[0], 0.45f);
  EXPECT_FLOAT_EQ(out.back(), 0.0f);
  EXPECT_EQ(mixer.PlayingVoices(), 0);
}

TEST(Mixer, StaleIdsDoNotReachAReusedVoice) {
  Mixer mixer(kRate);
  auto clip = Ramp(10);
  VoiceId old = mixer.Play(clip, {});
  Left(mixer, 20);  // ends; its slot is free again
  VoiceId fresh = mixer.Play(clip, {});
  ASSERT_EQ(fresh.slot, old.slot);
  mixer.Stop(old);
  mixer.SetVolume(old, 0.0f);
  EXPECT_TRUE(mixer.IsPlaying(fresh));
  EXPECT_FALSE(mixer.IsPlaying(old));
  EXPECT_NEAR(Left(mixer, 2)[1], 0.001f, kStored);
}

TEST(Mixer, RefusesWhenEveryVoiceIsBusy) {
  Mixer mixer(kRate);
  auto clip = Ramp(1000);
  for (int i = 0; i < Mixer::kMaxVoices; ++i) ASSERT_TRUE(mixer.Play(clip, {}).Valid());
  EXPECT_FALSE(mixer.Play(clip, {}).Valid());
  EXPECT_FALSE(mixer.Play(nullptr, {}).Valid());
  EXPECT_FALSE(mixer.Play(std::make_shared<AudioClip>(), {}).Valid());
}

TEST(Mixer, KeepsStereoChannelsAndSpreadsMono) {
  Mixer mixer(kRate);
  auto stereo = std::make_shared<AudioClip>();
  stereo->sampleRate = kRate;
  stereo->channels = 2;
  stereo->SetSamples({0.25f, -0.5f, 0.25f, -0.5f});
  auto mono = std::make_shared<AudioClip>();
  mono->sampleRate = kRate;
  mono->SetSamples({0.125f, 0.125f});
  mixer.Play(stereo, {});
  mixer.Play(mono, {});
  float out[2];
  mixer.Mix(out, 1);
  EXPECT_NEAR(out[0], 0.375f, kStored);
  EXPECT_NEAR(out[1], -0.375f, kStored);
}

TEST(Mixer, ClampsTheSumAndBadSettings) {
  Mixer mixer(kRate);
  auto loud = std::make_shared<AudioClip>();
  loud->sampleRate = kRate;
  loud->SetSamples(std::vector<float>(10, 0.9f));
  mixer.Play(loud, {});
  mixer.Play(loud, {5.0f, 1.0f, false});  // volume above 1 counts as 1
  VoiceId id = mixer.Play(Ramp(1000), {1.0f, 100.0f, false});
  EXPECT_FLOAT_EQ(Left(mixer, 1)[0], 1.0f);
  EXPECT_NEAR(mixer.PlaybackTime(id), 0.003, 1e-9);  // pitch capped at 3
}

}  // namespace
}  // namespace engine
