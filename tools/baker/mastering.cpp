/*
 * Works in place on interleaved stereo samples: layers are summed, the length is settled by
 * folding or trimming, and the level is set last. Offsets and lengths are kept to whole frames,
 * since an odd shift would swap left and right. Loudness is measured on what the earlier steps
 * leave.
 */
#include "tools/baker/mastering.h"

#include <algorithm>
#include <cmath>

namespace dwellmix::baker {
namespace {

/// Leaves room for the encoder's overshoot and for sounds that overlap.
constexpr double kPeakDecibels = -3;
/// Against the peak.
constexpr double kSilenceDecibels = -48;
constexpr double kFadeSeconds = 0.03;

double Amplitude(double decibels) {
    return std::pow(10, decibels / 20);
}

std::size_t SampleCount(double seconds) {
    // Rounds to frames before counting channels: 0.03 s is 1323 frames, so 2646 samples.
    return std::size_t(std::lround(seconds * kSampleRate)) * kChannels;
}

float Peak(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace

void MixInto(Samples& mix, const Samples& layer) {
    mix.resize(std::max(mix.size(), layer.size()));
    for (std::size_t i = 0; i < layer.size(); ++i) mix[i] += layer[i];
}

void FoldIntoLoop(Samples& samples, double seconds) {
    const std::size_t length = SampleCount(seconds);
    // A tail longer than the loop wraps round repeatedly. A sound shorter than the loop skips this
    // and is padded with silence by the resize. `length` must not be 0, as it divides.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void TrimSilence(Samples& samples) {
    // Relative to the peak, so quiet sounds keep their tails. If all samples are 0, none exceeds
    // the floor and nothing is left.
    const double floor = Peak(samples) * Amplitude(kSilenceDecibels);
    const auto audible = [floor](float sample) { return std::abs(sample) > floor; };
    const auto wholeFrames = [](std::ptrdiff_t count) { return count / kChannels * kChannels; };
    samples.resize(samples.size() -
                   wholeFrames(std::find_if(samples.rbegin(), samples.rend(), audible) - samples.rbegin()));
    samples.erase(samples.begin(),
                  samples.begin() + wholeFrames(std::ranges::find_if(samples, audible) - samples.begin()));

    const std::size_t fade = std::min(SampleCount(kFadeSeconds), samples.size());
    for (std::size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= float(i) / float(fade);
}

void SetLoudness(Samples& samples, double windowSeconds, double decibels) {
    const std::size_t window = SampleCount(windowSeconds);
    const auto power = [&](std::size_t i) { return double(samples[i]) * samples[i]; };
    double energy = 0, loudest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // A running sum over the last `window` samples: each step adds the newest and drops the
        // one that has just left.
        energy += power(i) - (i >= window ? power(i - window) : 0);
        loudest = std::max(loudest, energy);
    }
    // Silence has no level to scale and would divide by zero.
    if (loudest == 0) return;
    // The smaller gain wins. With a mean level of 0.1, a peak of 0.5 and a target of -16 dB,
    // loudness asks for 1.58 but the peak allows 1.42.
    const double gain =
        std::min(Amplitude(decibels) / std::sqrt(loudest / double(window)), Amplitude(kPeakDecibels) / Peak(samples));
    for (float& sample : samples) sample *= float(gain);
}

}  // namespace dwellmix::baker
