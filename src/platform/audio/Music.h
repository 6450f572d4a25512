#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"

/// The game's music and ambience, synthesised as seamless stereo loops.
namespace engine::synth {

/// Song 0 ("music-1": bright, C major) or 1 ("music-2": calm, A minor): melody, pad, bass
/// and drums, eight bars.
std::shared_ptr<const AudioClip> Music(int song);
/// Wind with a few birds ("ambience").
std::shared_ptr<const AudioClip> Ambience();

}  // namespace engine::synth
