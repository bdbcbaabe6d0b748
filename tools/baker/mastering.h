// Brings raw sound to its final length and loudness.
#pragma once

#include <vector>

namespace dwellmix::baker {

inline constexpr int kSampleRate = 44100;
inline constexpr int kChannels = 2;

/// Left and right in turn, with full scale at 1.
using Samples = std::vector<float>;

/// Adds `layer` to `mix`, which grows to hold it.
void MixInto(Samples& mix, const Samples& layer);
/// Cuts to exactly this length and lays what rings on past the end over the beginning.
void FoldIntoLoop(Samples& samples, double seconds);
/// Drops the silence at both ends and fades the last of the tail.
void TrimSilence(Samples& samples);
/// Scales so that the loudest stretch of `windowSeconds` has this mean level in dB of full scale, or less where a peak
/// would otherwise come close to clipping.
void SetLoudness(Samples& samples, double windowSeconds, double decibels);

}  // namespace dwellmix::baker
