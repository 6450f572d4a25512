#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace engine {
namespace {

std::shared_ptr<const AudioClip> Tone(const char* name, int frames = 48000) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->sampleRate = 48000;
  clip->SetSamples(std::vector<float>(std::size_t(frames), 0.1f));
  return clip;
}

class AudioSourceTest : public testing::Test {
 protected:
  AudioSource* MakeSource(bool playOnAwake, std::shared_ptr<const AudioClip> clip) {
    World::BuildScope build(world);
    GameObject* go = world.CreateObject("speaker");
    auto* source = go->AddComponent<AudioSource>();
    source->SetPlayOnAwake(playOnAwake);
    source->SetClip(std::move(clip));
    source->SetLoop(true);
    return source;
  }
  NullAudioDevice& Device() { return dynamic_cast<NullAudioDevice&>(audio.Device()); }

  AudioSystem audio{true};
  World world;
};

TEST_F(AudioSourceTest, PlaysOnAwakeAndStopsWithItsObject) {
  AudioSource* music = MakeSource(true, Tone("music-1"));
  EXPECT_TRUE(music->isPlaying());
  ASSERT_EQ(Device().Played().size(), 1u);
  EXPECT_TRUE(Device().Played()[0].loop);
  music->gameObject()->SetActive(false);
  EXPECT_FALSE(music->isPlaying());
  music->gameObject()->SetActive(true);
  EXPECT_TRUE(music->isPlaying()) << "enabled again: plays again";
  music->SetEnabled(false);
  EXPECT_FALSE(music->isPlaying());
  music->Play();
  EXPECT_FALSE(music->isPlaying()) << "a disabled source cannot play";
  music->SetEnabled(true);
  world.Destroy(music->gameObject());
  world.Frame();
  EXPECT_EQ(audio.GetMixer().PlayingVoices(), 0);
}

TEST_F(AudioSourceTest, WithoutPlayOnAwakeItWaitsForPlay) {
  AudioSource* coin = MakeSource(false, Tone("coin"));
  EXPECT_FALSE(coin->isPlaying());
  coin->PlayOneShot(AudioSystem::Clip("tick"));
  coin->PlayOneShot(coin->clip(), 0.2f);
  EXPECT_EQ(audio.GetMixer().PlayingVoices(), 2);
  ASSERT_EQ(Device().Played().size(), 2u);
  EXPECT_EQ(Device().Played()[0].clip, "tick");
  EXPECT_FLOAT_EQ(Device().Played()[1].volume, 0.2f);
}

TEST_F(AudioSourceTest, MasterVolumeGoesThroughTheCurrentSystem) {
  AudioSystem::SetMasterVolume(0.0f);
  EXPECT_FLOAT_EQ(AudioSystem::MasterVolume(), 0.0f);
  EXPECT_FLOAT_EQ(audio.GetMixer().MasterVolume(), 0.0f);
  AudioSystem::SetMasterVolume(1.0f);
  EXPECT_FLOAT_EQ(AudioSystem::MasterVolume(), 1.0f);
}

TEST(AudioSource, IsSilentWithoutAnAudioSystem) {
  ASSERT_EQ(AudioSystem::Current(), nullptr);
  World world;
  auto* source = world.CreateObject("speaker")->AddComponent<AudioSource>();
  source->SetClip(Tone("coin"));
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(AudioSystem::Clip("coin"), nullptr);
  AudioSystem::SetMasterVolume(0.0f);
  EXPECT_FLOAT_EQ(AudioSystem::MasterVolume(), 1.0f);
}

}  // namespace
}  // namespace engine
