// Facilities that a test steers, and facilities that remember what the game asked of them.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/analytics.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/notifications.h"
#include "platform/random.h"
#include "platform/secure_storage.h"
#include "platform/url.h"

namespace dwellmix {

/// Moves only with the frames, or when a test moves it.
class VirtualClock final : public IClock {
public:
    /// Not zero, so that mixing up the two clocks shows.
    static constexpr int kSecondsAheadOfUtc = 2 * kSecondsPerHour;

    void Set(DateTime localTime) { now_ = localTime; }
    void Advance(double seconds) { now_ = now_.AddSeconds(seconds); }

    DateTime Now() const override { return now_; }
    DateTime UtcNow() const override { return now_.AddSeconds(-kSecondsAheadOfUtc); }

private:
    DateTime now_{2026, 3, 10, 10, 0, 0};
};

class LoadedDice final : public Dice {
public:
    using Dice::Dice;

    /// The next whole-number draws give these, each brought within the range asked for. Then the seed takes over.
    void Load(std::initializer_list<int> draws) { loaded_.insert(loaded_.end(), draws); }
    int Range(int min, int max) override;

private:
    std::deque<int> loaded_;
};

/// Lines reach standard error only when the environment variable DWELLMIX_LOG is set.
class RecordedLog {
public:
    RecordedLog();

    std::vector<std::string> lines;
    /// Those of `lines` at the error level.
    std::vector<std::string> errors;

    /// How many lines contain `part`.
    int Count(std::string_view part) const;
    bool Has(std::string_view part) const { return Count(part) > 0; }

private:
    LogListener listener_;
};

class RecordedAnalytics final : public IAnalytics {
public:
    /// By name, with numbers written out.
    using Parameters = std::map<std::string, std::string>;
    struct Event {
        std::string name;
        Parameters parameters;
    };

    std::vector<Event> events;
    std::map<std::string, std::string> properties;

    /// The parameters of each event of that name, in order.
    std::vector<Parameters> Named(std::string_view name) const;
    int Count(std::string_view name) const { return int(Named(name).size()); }

    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
};

class RecordedAudio final : public IAudio {
public:
    std::vector<std::string> effects;
    /// Empty while none plays.
    std::string music;
    float musicVolume = 0;
    bool paused = false;
    /// The samples queued on all its streams.
    std::shared_ptr<std::vector<std::int16_t>> streamed = std::make_shared<std::vector<std::int16_t>>();

    int Count(std::string_view effect) const;

    void PlayEffect(std::string_view clip, float /*volume*/) override { effects.emplace_back(clip); }
    void PlayMusic(std::string_view clip, float volume, bool loop) override;
    void StopMusic() override { music.clear(); }
    void SetPaused(bool isPaused) override { paused = isPaused; }
    std::unique_ptr<IAudioStream> OpenStream() override;
};

class RecordedNotifications final : public INotifications {
public:
    /// One a name, as the system keeps them: a channel registered again replaces itself.
    std::vector<NotificationChannel> channels;
    std::map<int, Notification> scheduled;

    void RegisterChannel(const NotificationChannel& channel) override;
    void Send(const Notification& notification) override { scheduled[notification.id] = notification; }
    void Cancel(int id) override { scheduled.erase(id); }
    void CancelAll() override { scheduled.clear(); }
};

class MemoryKeyring final : public ISecureStorage {
public:
    std::map<std::string, std::string> secrets;

    void Write(const std::string& key, const std::string& secret) override { secrets[key] = secret; }
    void Read(const std::string& key, std::function<void(const std::string&)> done) override {
        platform::MainThread().Post([done, secret = secrets.contains(key) ? secrets[key] : ""] { done(secret); });
    }
};

class RecordedUrlOpener final : public IUrlOpener {
public:
    std::vector<std::string> opened;
    /// As a desktop without a program for any address.
    bool isBare = false;

    UrlAnswer Open(const std::string& url) override;
};

}  // namespace dwellmix
