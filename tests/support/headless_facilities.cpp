/*
 * Implements the recording and steering facilities that a headless test hands to the game. Calls
 * from the game end up in public fields, which the test then reads or counts; LoadedDice works the
 * other way, feeding chosen draws to the game.
 */
#include "tests/support/headless_facilities.h"

#include <algorithm>
#include <cstdlib>

namespace dwellmix {
namespace {

class RecordedStream final : public IAudioStream {
public:
    explicit RecordedStream(std::shared_ptr<std::vector<std::int16_t>> heard) : heard_(std::move(heard)) {}

    void Queue(std::span<const std::int16_t> samples) override {
        heard_->insert(heard_->end(), samples.begin(), samples.end());
    }

private:
    // Shared with RecordedAudio, so the samples remain after the stream is gone.
    std::shared_ptr<std::vector<std::int16_t>> heard_;
};

}  // namespace

// The upper bound is exclusive: a loaded 9 asked for in 0 to 5 gives 4. The inner max keeps the
// clamp's bounds in order when the range is empty. A loaded draw does not advance the seeded
// sequence.
int LoadedDice::Range(int min, int max) {
    if (loaded_.empty()) return Dice::Range(min, max);
    const int draw = loaded_.front();
    loaded_.pop_front();
    return std::clamp(draw, min, std::max(min, max - 1));
}

// The listener keeps `this`, so the log has to stay at its address while it listens.
RecordedLog::RecordedLog()
    : listener_([this](LogLevel level, std::string_view line) {
          lines.emplace_back(line);
          if (level == LogLevel::Error) errors.emplace_back(line);
      }) {
    EchoLog(std::getenv("DWELLMIX_LOG") != nullptr);
}

// Counts lines, so a line that holds `part` twice counts once.
int RecordedLog::Count(std::string_view part) const {
    return int(std::ranges::count_if(lines, [&](const std::string& line) { return line.find(part) != line.npos; }));
}

std::vector<RecordedAnalytics::Parameters> RecordedAnalytics::Named(std::string_view name) const {
    std::vector<Parameters> matches;
    for (const Event& event : events) {
        if (event.name == name) matches.push_back(event.parameters);
    }
    return matches;
}

void RecordedAnalytics::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    Event& event = events.emplace_back(Event{std::string(name)});
    for (const auto& [key, value] : parameters) {
        // Values become text whatever their type, so a test compares the number 5 with "5".
        event.parameters[key] = std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
    }
}

void RecordedAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    properties[std::string(name)] = value;
}

// Matches the full name, unlike the log's Count, which takes a part.
int RecordedAudio::Count(std::string_view effect) const {
    return int(std::ranges::count(effects, effect));
}

void RecordedAudio::PlayMusic(std::string_view clip, float volume, bool /*loop*/) {
    music = clip;
    musicVolume = volume;
}

std::unique_ptr<IAudioStream> RecordedAudio::OpenStream() {
    return std::make_unique<RecordedStream>(streamed);
}

void RecordedNotifications::RegisterChannel(const NotificationChannel& channel) {
    const auto known = std::ranges::find(channels, channel.id, &NotificationChannel::id);
    if (known != channels.end()) {
        *known = channel;
    } else {
        channels.push_back(channel);
    }
}

UrlAnswer RecordedUrlOpener::Open(const std::string& url) {
    // The address is noted even when `isBare` makes the answer a failure.
    opened.push_back(url);
    return AnsweredUrl(!isBare);
}

}  // namespace dwellmix
