/*
 * Turns a score or a list of sox layers into raw float samples, masters them and encodes the
 * result as OGG. PlanSound reads the source and digests it at once, while the slow work in
 * MakeSound waits until the recipe is called. The outside programs exchange headerless files with
 * this code through scratch folders, so they must all agree on the sample format, rate and
 * channels that Samples uses.
 */
#include "tools/baker/sound.h"

#include <cstring>
#include <iterator>
#include <optional>
#include <sstream>

#include "tools/baker/mastering.h"

namespace dwellmix::baker {
namespace {

/// Part of every recipe's key: change it when the same source is to give another sound.
constexpr std::string_view kMethod = "sound 1";
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

/// The mean level, in dB of full scale, of a sound's loudest stretch.
struct Loudness {
    double windowSeconds;
    double decibels;
};
// A short window catches a brief effect at its height; the long one averages music over several
// notes.
constexpr Loudness kEffectLoudness{0.15, -16};
constexpr Loudness kMusicLoudness{3, -20};

// Splits at white space and knows no quotes, so paths are appended as separate words with the
// operator below.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream stream(line);
    return {std::istream_iterator<std::string>(stream), {}};
}

std::vector<std::string> operator+(std::vector<std::string> words, const std::vector<std::string>& more) {
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

/// How sox is to read or write a file of `Samples`.
std::vector<std::string> Raw(const std::string& file) {
    // The file has no header, so sox must be told its format, rate and channels.
    return {"-t", "f32", "-r", std::to_string(kSampleRate), "-c", std::to_string(kChannels), file};
}

Samples ReadSamples(const Path& file) {
    const std::string bytes = ReadFile(file);
    Samples samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

std::optional<double> Setting(const std::string& source, const std::string& name) {
    // The newline put before both texts ties the match to the start of a line and lets the first
    // line match too. In "% loop 8" the match is at 0 and `start` has 8 characters, so the number
    // is read from index 0 + 8 - 1 = 7.
    const std::string start = "\n% " + name + " ";
    const auto at = ("\n" + source).find(start);
    if (at == std::string::npos) return std::nullopt;
    return std::atof(source.c_str() + at + start.size() - 1);
}

Samples PlayScore(const Path& file) {
    const ScratchFolder scratch;
    // abc2midi reports a faulty score, a bar of the wrong length for one, and still exits with 0.
    const std::string remarks = RunProgram(file, {"abc2midi", file, "-o", scratch / "midi"});
    if (remarks.find("Error") != std::string::npos || remarks.find("Warning") != std::string::npos) {
        throw BakeError(file, remarks);
    }
    RunProgram(file, Words("fluidsynth -niq -C0 -R1 -g 0.4 -T raw -O float -o synth.reverb.room-size=0.55 "
                           "-o synth.reverb.damp=0.4 -o synth.reverb.level=0.7 -o synth.reverb.width=0.9") +
                         std::vector<std::string>{"-r", std::to_string(kSampleRate), "-F", scratch / "raw", kSoundFont,
                                                  scratch / "midi"});
    return ReadSamples(scratch / "raw");
}

Samples Synthesise(const Path& file, const std::string& source) {
    const ScratchFolder scratch;
    Samples mix;
    std::istringstream lines(source);
    for (std::string layer; std::getline(lines, layer);) {
        if (layer.empty() || layer.starts_with('%')) continue;
        // -R makes sox's random numbers repeatable, so the same source gives the same noise. -n
        // means no input: the layer's effects must generate the sound. Each layer overwrites the
        // same raw file, so it is mixed in before the next one runs.
        RunProgram(file, Words("sox -R -n") + Raw(scratch / "raw") + Words(layer));
        MixInto(mix, ReadSamples(scratch / "raw"));
    }
    return mix;
}

std::string MakeSound(const Path& file, const std::string& source) {
    Samples samples = file.extension() == ".abc" ? PlayScore(file) : Synthesise(file, source);
    const double loopSeconds = Setting(source, "loop").value_or(0);
    // A loop must keep its exact length, so it is folded and never trimmed or faded.
    if (loopSeconds > 0) {
        FoldIntoLoop(samples, loopSeconds);
    } else {
        TrimSilence(samples);
    }
    if (samples.empty()) throw BakeError(file, "is silent");
    const Loudness loudness = loopSeconds > 0 ? kMusicLoudness : kEffectLoudness;
    // The setting is added in dB: "% gain 3" moves an effect's target from -16 to -13, still
    // subject to the peak limit in SetLoudness.
    SetLoudness(samples, loudness.windowSeconds, loudness.decibels + Setting(source, "gain").value_or(0));

    const ScratchFolder scratch;
    WriteFile(scratch / "raw", {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
    RunProgram(file, Words("sox -R") + Raw(scratch / "raw") + std::vector<std::string>{"-C", "4", scratch / "out.ogg"});
    return ReadFile(scratch / "out.ogg");
}

}  // namespace

// MakeSound plays ".abc" and treats any other extension as sox layers, so a new kind of source
// needs a change in both places.
bool IsSoundSource(const Path& file) {
    return file.extension() == ".abc" || file.extension() == ".sox";
}

Recipe PlanSound(const Path& file) {
    const std::string source = ReadFile(file);
    // The lambda holds its own copies, as it may run on another thread after this function has
    // returned.
    return {Digest(std::string(kMethod) + source), [file, source] { return MakeSound(file, source); }};
}

}  // namespace dwellmix::baker
