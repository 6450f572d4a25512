#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Synth.h"

namespace engine {
namespace {

// Half a stored step: the most rounding to 16 bits may move a sample.
constexpr float kHalfStep = 0.5f / AudioClip::kFullScale;

struct StoreCase {
  std::string name;
  float made;   // as synthesised
  float heard;  // as played back from the clip
};

class AudioClipStore : public testing::TestWithParam<StoreCase> {};

TEST_P(AudioClipStore, PlaysBackWhatWasMadeWithinHalfAStep) {
  const StoreCase& c = GetParam();
  AudioClip clip;
  clip.SetSamples({c.made});
  ASSERT_EQ(clip.samples.size(), 1u);
  EXPECT_NEAR(clip.Sample(0), c.heard, kHalfStep);
}

INSTANTIATE_TEST_SUITE_P(
    Values, AudioClipStore,
    testing::Values(StoreCase{"Silence", 0.0f, 0.0f}, StoreCase{"FullScale", 1.0f, 1.0f},
                    StoreCase{"NegativeFullScale", -1.0f, -1.0f},
                    StoreCase{"Quiet", 0.0001f, 0.0001f}, StoreCase{"Middle", -0.37f, -0.37f},
                    StoreCase{"TooLoudIsClamped", 1.7f, 1.0f},
                    StoreCase{"TooLoudBelowIsClamped", -3.0f, -1.0f}),
    [](const testing::TestParamInfo<StoreCase>& info) { return info.param.name; });

TEST(AudioClip, SynthesisedClipKeepsItsSoundInSixteenBits) {
  // A second of a decaying tone, as the clips are made.
  std::vector<float> made = synth::Render(1.0f, [osc = synth::Oscillator()](float t) mutable {
    return 0.8f * osc.Sine(440.0f) * synth::Decay(t, 0.2f);
  });
  auto clip = synth::MakeClip("tone", 1, int(made.size()), made);
  ASSERT_EQ(clip->Frames(), int(made.size()));
  float worst = 0.0f;
  for (std::size_t i = 0; i < made.size(); ++i)
    worst = std::max(worst, std::abs(clip->Sample(i) - made[i]));
  EXPECT_LE(worst, kHalfStep);
  EXPECT_EQ(sizeof(clip->samples[0]), 2u) << "kept in half the room of a float";
}

}  // namespace
}  // namespace engine
