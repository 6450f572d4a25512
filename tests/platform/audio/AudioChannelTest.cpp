#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/audio/AudioChannel.h"
#include "platform/audio/NullAudioDevice.h"

namespace engine {
namespace {

// Clips keep 16-bit samples: a few of their steps apart is the same sound.
constexpr float kStored = 3.0f / AudioClip::kFullScale;

std::shared_ptr<const AudioClip> Constant(const char* name, float value, int frames) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->sampleRate = 1000;
  clip->SetSamples(std::vector<float>(std::size_t(frames), value));
  return clip;
}

class AudioChannelTest : public testing::Test {
 protected:
  float MixOne() {
    float out[2];
    mixer.Mix(out, 1);
    return out[0];
  }

  Mixer mixer{1000};
  NullAudioDevice device{mixer};
  AudioChannel channel{&mixer};
};

TEST_F(AudioChannelTest, PlayRestartsTheClipButOneShotsOverlap) {
  channel.SetClip(Constant("engine", 0.1f, 1000));
  channel.Play();
  channel.Play();
  EXPECT_EQ(mixer.PlayingVoices(), 1);
  auto coin = Constant("coin", 0.2f, 100);
  channel.PlayOneShot(coin);
  channel.PlayOneShot(coin, 0.5f);
  EXPECT_EQ(mixer.PlayingVoices(), 3);
  for (int i = 0; i < 10; ++i) MixOne();  // the replaced voice fades out first
  EXPECT_NEAR(MixOne(), 0.1f + 0.2f + 0.1f, kStored);
  channel.Stop();
  EXPECT_FALSE(channel.IsPlaying());
  EXPECT_EQ(mixer.PlayingVoices(), 0);
}

TEST_F(AudioChannelTest, IsPlayingCoversOneShotsUntilTheyEnd) {
  channel.PlayOneShot(Constant("tick", 0.2f, 5));
  EXPECT_TRUE(channel.IsPlaying());
  for (int i = 0; i < 5; ++i) MixOne();
  EXPECT_FALSE(channel.IsPlaying());
}

TEST_F(AudioChannelTest, VolumeAndPitchFollowIntoPlayingSounds) {
  channel.SetClip(Constant("engine", 0.4f, 1000));
  channel.SetLoop(true);
  channel.Play();
  channel.PlayOneShot(Constant("coin", 0.4f, 1000), 0.5f);
  channel.SetVolume(0.5f);
  channel.SetPitch(2.0f);
  for (int i = 0; i < 10; ++i) MixOne();
  EXPECT_NEAR(MixOne(), 0.4f * 0.5f + 0.4f * 0.25f, kStored);
  EXPECT_NEAR(channel.Time(), 0.022, 1e-9);
  EXPECT_FLOAT_EQ(channel.Volume(), 0.5f);
  channel.SetVolume(7.0f);
  EXPECT_FLOAT_EQ(channel.Volume(), 1.0f);
}

TEST_F(AudioChannelTest, DisabledChannelsStopAndStaySilent) {
  channel.SetClip(Constant("music-1", 0.1f, 1000));
  channel.Play();
  channel.SetEnabled(false);
  EXPECT_FALSE(channel.IsPlaying());
  channel.Play();
  channel.PlayOneShot(Constant("coin", 0.1f, 10));
  EXPECT_FALSE(channel.IsPlaying());
  channel.SetEnabled(true);  // plays on enable
  EXPECT_TRUE(channel.IsPlaying());
  channel.SetPlayOnEnable(false);
  channel.SetEnabled(false);
  channel.SetEnabled(true);
  EXPECT_FALSE(channel.IsPlaying());
}

TEST_F(AudioChannelTest, ChangingTheClipStopsTheOldOne) {
  channel.SetClip(Constant("music-1", 0.1f, 1000));
  channel.Play();
  channel.SetClip(Constant("music-2", 0.1f, 1000));
  EXPECT_FALSE(channel.IsPlaying());
  channel.Play();
  ASSERT_EQ(device.Played().size(), 2u);
  EXPECT_EQ(device.Played()[1].clip, "music-2");
}

TEST_F(AudioChannelTest, DestroyingTheChannelStopsItsSounds) {
  {
    AudioChannel temporary(&mixer);
    temporary.SetClip(Constant("fire", 0.1f, 1000));
    temporary.SetLoop(true);
    temporary.Play();
    temporary.PlayOneShot(Constant("coin", 0.1f, 1000));
  }
  EXPECT_EQ(mixer.PlayingVoices(), 0);
}

TEST(AudioChannel, WithoutAMixerNothingPlays) {
  AudioChannel channel(nullptr);
  channel.SetClip(Constant("coin", 0.1f, 10));
  channel.Play();
  channel.PlayOneShot(channel.Clip());
  channel.SetVolume(0.5f);
  EXPECT_FALSE(channel.IsPlaying());
  EXPECT_EQ(channel.Time(), 0.0);
}

TEST(NullAudioDevice, KeepsTheLatestSoundsOnlySoALongSessionDoesNotGrow) {
  Mixer mixer(48000);
  NullAudioDevice device(mixer);
  AudioChannel channel(&mixer);
  auto clip = Constant("coin", 0.1f, 10);
  auto last = Constant("last", 0.1f, 10);
  for (size_t i = 0; i < NullAudioDevice::kRecorded + 10; ++i) {
    channel.PlayOneShot(clip, 1);
    device.Advance(0.02);  // each ends before the next: the mixer holds a few voices at once
  }
  channel.PlayOneShot(last, 1);
  ASSERT_EQ(device.Played().size(), NullAudioDevice::kRecorded);
  EXPECT_EQ(device.Played().back().clip, "last");
}

TEST(NullAudioDevice, RecordsWhatPlayedOnTheVirtualClock) {
  Mixer mixer(48000);
  NullAudioDevice device(mixer);
  AudioChannel channel(&mixer);
  auto clip = Constant("coin", 0.1f, 500);  // half a second at 1000 Hz
  channel.SetVolume(0.2f);
  channel.SetPitch(1.5f);
  device.Advance(0.25);
  channel.PlayOneShot(clip, 0.5f);
  ASSERT_EQ(device.Played().size(), 1u);
  const PlayedSound& played = device.Played()[0];
  EXPECT_EQ(played.clip, "coin");
  EXPECT_FLOAT_EQ(played.volume, 0.1f);
  EXPECT_FLOAT_EQ(played.pitch, 1.5f);
  EXPECT_DOUBLE_EQ(played.time, 0.25);
  // At pitch 1.5 the half second lasts a third of a second.
  for (int frame = 0; frame < 19; ++frame) device.Advance(1.0 / 60.0);
  EXPECT_TRUE(channel.IsPlaying());
  device.Advance(1.0 / 60.0);
  EXPECT_FALSE(channel.IsPlaying());
  EXPECT_NEAR(device.Time(), 0.25 + 20.0 / 60.0, 1e-4);
}

}  // namespace
}  // namespace engine
